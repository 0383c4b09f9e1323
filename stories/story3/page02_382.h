// Story 3 page 2: the child drags three logs into the fireplace, and the fire lights.
#pragma once

#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <deque>
#include <memory>

class page02_382 : public pages::StoryPage {
public:
    page02_382() : StoryPage("02") {}

    int i = 0;                               // logs in the fireplace
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    // dropbuche01 .. dropbuche03, after the framework's put-down steps: the release test.
    void dropbuche(int number, rt::TouchEvent& e);
    void enterFrameArrowPage02(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    // dragbuche01 .. dragbuche03 are the framework's pick-up steps of each log.
    std::deque<pages::Draggable> buches;
    pages::SoundHotspots hotspots;
};
