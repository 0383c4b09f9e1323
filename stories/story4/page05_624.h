// Story 4 page 5: the child decorates the wreath with four decorations, each released on the
// wreath's shared zone.
#pragma once

#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <deque>
#include <memory>

class page05_624 : public pages::StoryPage {
public:
    page05_624() : StoryPage("05") {}

    int i = 0;                               // decorations placed
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    // dragguiPage05, draggingermanPage05, dragpommeDePinPage05 and draghouxPage05 are the
    // framework's pick-up steps; the drop handlers run this release test after the put-down.
    void dropDecoration(pages::Draggable& decoration, const char* twin);
    void enterFrameArrowPage05(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::deque<pages::Draggable> decorations;
    pages::SoundHotspots hotspots;
};
