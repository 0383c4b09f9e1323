// Story 5 page 4: bedtime. The hero dozes off by himself; three touches that wake him put the
// whole house to sleep.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"
#include "pages/TapCounter.h"

#include "runtime/Timer.h"

#include <memory>
#include <optional>

class page04_776 : public pages::StoryPage {
public:
    page04_776() : StoryPage("04") {}

    int i = 0;                                      // the tap counter
    std::shared_ptr<rt::Timer> timerZorviDebutDors; // the doze timer
    std::shared_ptr<rt::Timer> timerZorviDort;      // the re-doze timer
    std::shared_ptr<rt::Timer> timerStarWin;        // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void timerZorviDebutDorsComplete(rt::Event& e);
    // The wake-up: the tap counter's per-tap actions, before it counts the touch.
    void onTouchBeginZorvi(rt::TouchEvent& e);
    void timerZorviDortComplete(rt::Event& e);
    void enterFrameArrowPage04(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::optional<pages::TapCounter> wakeUps;
    pages::SoundHotspots hotspots;
};
