// The one-time sound cue: a per-frame check that plays one catalogue sound on the first frame at
// which a page flag is found true, then drops itself, so the sound plays at most once per visit.
#pragma once

#include "pages/CatalogueSound.h"
#include "pages/Listen.h"

#include "runtime/Clip.h"
#include "runtime/Events.h"

namespace pages {

class OneTimeSoundCue {
public:
    // `flag` is a field of `page`, set and cleared by the page's own handlers; the cue only
    // reads it, once per frame.
    OneTimeSoundCue(rt::Clip& page, const bool& flag, CatalogueSound sound)
        : page_(&page), flag_(&flag), sound_(sound) {}
    OneTimeSoundCue(const OneTimeSoundCue&) = delete;
    OneTimeSoundCue& operator=(const OneTimeSoundCue&) = delete;

    // Arms the cue: subscribed at set-up, before the page's other per-frame checks, so that a
    // flag set by a later check of the same frame is seen on the next frame.
    void subscribe() {
        listen(*page_, rt::EventType::EnterFrame, *page_, this, &OneTimeSoundCue::onTick);
    }
    // True until the cue has fired (or if it was never subscribed, false).
    bool armed() const {
        return listening(*page_, rt::EventType::EnterFrame, this, &OneTimeSoundCue::onTick);
    }

    // The check itself, for a page that subscribes a handler of its own name: reads the flag and,
    // when it is true, plays the sound once and disarms. Returns whether it fired.
    bool check() {
        if (!*flag_ || fired_)
            return false;
        fired_ = true;
        unlisten(*page_, rt::EventType::EnterFrame, this, &OneTimeSoundCue::onTick);
        sound_.start();
        return true;
    }
    bool fired() const { return fired_; }

private:
    void onTick(rt::Event&) { check(); }

    rt::Clip* page_;
    const bool* flag_;
    CatalogueSound sound_;
    bool fired_ = false;
};

} // namespace pages
