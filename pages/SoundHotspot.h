// Sound hotspots: a touch hides the clip and starts its catalogue sound; the end of that very
// playback shows it again, whatever the page did meanwhile.
#pragma once

#include "pages/CatalogueSound.h"

#include "runtime/Clip.h"
#include "runtime/Events.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class SoundChannel;
}

namespace pages {

enum class HotspotInput {
    fingerDown, // nearly every hotspot
    tap,        // a touch that began and ended on the clip
};

class SoundHotspot {
public:
    SoundHotspot(rt::Clip& page, rt::Clip& clip, CatalogueSound sound, HotspotInput input);
    SoundHotspot(const SoundHotspot&) = delete;
    SoundHotspot& operator=(const SoundHotspot&) = delete;

    void subscribe();
    rt::Clip& clip() const { return *clip_; }
    const CatalogueSound& sound() const { return sound_; }

private:
    void onTouch(rt::TouchEvent& e);
    void onSoundEnd(rt::Event& e);
    rt::EventType inputType() const;

    rt::Clip* page_;
    rt::Clip* clip_;
    CatalogueSound sound_;
    HotspotInput input_;
};

struct HotspotEntry {
    std::string_view path; // instance path below the page ("guirlandeLumineuse.ACTzorviPage06")
    CatalogueSound sound;
    HotspotInput input = HotspotInput::fingerDown;
};

// A page's sound hotspots, subscribed in the page's order as the last step of its set-up.
class SoundHotspots {
public:
    void subscribe(rt::Clip& page, std::initializer_list<HotspotEntry> hotspots);
    // Throws std::out_of_range naming the path when the page has no such hotspot.
    SoundHotspot& operator[](std::string_view path);
    int size() const { return static_cast<int>(list_.size()); }

private:
    std::deque<SoundHotspot> list_;
    std::deque<std::string> paths_;
};

} // namespace pages
