// Story 1 page 4: the child traces the garland; sixteen checkpoints along it count the way.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/TracingPage.h"

// The brush, the counter `i` and `timerStarWin` are the tracing page's own.
class page04_147 : public pages::TracingPage {
public:
    page04_147() : TracingPage("04") {}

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

    pages::SoundHotspots hotspots;
};
