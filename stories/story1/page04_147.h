// Story 1 page 4: the child traces the garland; sixteen checkpoints along it count the way.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"
#include "pages/TraceBrush.h"

#include "runtime/Timer.h"

#include <memory>

class page04_147 : public pages::StoryPage {
public:
    page04_147() : StoryPage("04") {}

    // mouseclickPage01, circleRadiusPage01, circleStepPage01, lastMouseXPage01,
    // lastMouseYPage01 and the mask shape zorviMaskClip.
    pages::TraceBrush brush;
    int i = 0;                               // checkpoints reached
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void onDownzorviMaskPage04(rt::PointerEvent& e);
    void onMovezorviMaskPage04(rt::PointerEvent& e);
    void onUpzorviMaskPage04(rt::PointerEvent& e);
    // enterFramepage04Collision01 .. 16: the probe's first overlap with checkpoint `number`.
    void checkpointReached(int number);
    void enterFrameArrowPage04(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    pages::TraceCheckpoints checkpoints;
    pages::SoundHotspots hotspots;
};
