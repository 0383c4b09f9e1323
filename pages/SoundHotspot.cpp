// Sound hotspots: hide, start, wait on that playback, show again at its end.
#include "pages/SoundHotspot.h"

#include "pages/Listen.h"

#include "runtime/Sound.h"

#include <stdexcept>

namespace pages {

SoundHotspot::SoundHotspot(rt::Clip& page, rt::Clip& clip, CatalogueSound sound, HotspotInput input)
    : page_(&page), clip_(&clip), sound_(sound), input_(input) {}

rt::EventType SoundHotspot::inputType() const {
    return input_ == HotspotInput::tap ? rt::EventType::TouchTap : rt::EventType::TouchBegin;
}

void SoundHotspot::subscribe() {
    listen(*clip_, inputType(), *page_, this, &SoundHotspot::onTouch);
}

void SoundHotspot::onTouch(rt::TouchEvent&) {
    clip_->setVisible(false);
    auto playback = sound_.start();
    if (!playback) {
        // Nothing to wait for: come back at once rather than stay hidden for the visit.
        clip_->setVisible(true);
        return;
    }
    listen(*playback, rt::EventType::SoundComplete, *page_, this, &SoundHotspot::onSoundEnd);
}

void SoundHotspot::onSoundEnd(rt::Event&) {
    // Unconditional: a hide by the page or a hotspot swap meanwhile does not keep it hidden.
    clip_->setVisible(true);
    // The wait is dropped from the playback the catalogue holds now, which is the one that
    // ended unless the sound was started again meanwhile; a second wait of this hotspot on
    // that newer playback goes with it.
    if (auto held = sound_.latest())
        unlisten(*held, rt::EventType::SoundComplete, this, &SoundHotspot::onSoundEnd);
}

void SoundHotspots::subscribe(rt::Clip& page, std::initializer_list<HotspotEntry> hotspots) {
    for (const auto& entry : hotspots) {
        list_.emplace_back(page, page.child(entry.path), entry.sound, entry.input);
        paths_.emplace_back(entry.path);
        list_.back().subscribe();
    }
}

SoundHotspot& SoundHotspots::operator[](std::string_view path) {
    for (std::size_t k = 0; k < paths_.size(); ++k)
        if (paths_[k] == path)
            return list_[k];
    throw std::out_of_range("no sound hotspot " + std::string(path) + " on this page");
}

} // namespace pages
