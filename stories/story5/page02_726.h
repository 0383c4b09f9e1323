// Story 5 page 2: the child rubs the picture to uncover the hidden scene; nine checkpoints count
// the rubbing.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"
#include "pages/TraceBrush.h"

#include "runtime/Timer.h"

#include <memory>

class page02_726 : public pages::StoryPage {
public:
    page02_726() : StoryPage("02") {}

    // mouseclickPage02, circleRadiusPage02, circleStepPage02, lastMouseXPage02,
    // lastMouseYPage02 and the mask shape zorviMaskClip.
    pages::TraceBrush brush;
    int i = 0;                               // checkpoints reached
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void onDownzorviMaskPage02(rt::PointerEvent& e);
    void onMovezorviMaskPage02(rt::PointerEvent& e);
    void onUpzorviMaskPage02(rt::PointerEvent& e);
    // enterFramecolision01 .. 09: the probe's first overlap with checkpoint `number`.
    void checkpointReached(int number);
    void enterFrameArrowPage02(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    pages::TraceCheckpoints checkpoints;
    pages::SoundHotspots hotspots;
};
