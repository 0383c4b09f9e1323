// Story 5 page 2: the child rubs the picture to uncover the hidden scene; nine checkpoints count
// the rubbing.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/TracingPage.h"

// The brush, the counter `i` and `timerStarWin` are the tracing page's own.
class page02_726 : public pages::TracingPage {
public:
    page02_726() : TracingPage("02") {}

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

    pages::SoundHotspots hotspots;
};
