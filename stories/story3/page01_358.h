// Story 3 page 1: the child opens the house door on the snowstorm with one touch.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>

class page01_358 : public pages::StoryPage {
public:
    page01_358() : StoryPage("01") {}

    bool porteOuvert = false;                // the door has been opened
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void onTouchTapporte(rt::TouchEvent& e);
    void enterFrameArrowPage01(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    pages::SoundHotspots hotspots;
};
