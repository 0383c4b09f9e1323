// Story 4 page 1: three touches on the snowy ground clear the snow; the third is rewarded.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"
#include "pages/TapCounter.h"

#include "runtime/Timer.h"

#include <memory>
#include <optional>

class page01_496 : public pages::StoryPage {
public:
    page01_496() : StoryPage("01") {}

    int i = 0;                               // touches on the snowy ground; no upper bound
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    // The per-tap actions; the tap counter then counts the touch.
    void touchACTsolNeigePage01(rt::TouchEvent& e);
    void enterFrameArrowPage01(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::optional<pages::TapCounter> solNeige;
    pages::SoundHotspots hotspots;
};
