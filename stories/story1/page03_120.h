// Story 1 page 3: the child unties the garland's three knots, one touch each.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>

class page03_120 : public pages::StoryPage {
public:
    page03_120() : StoryPage("03") {}

    bool noeud1Defait = false;
    bool noeud2Defait = false;
    bool noeud3Defait = false;
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void onTouchBeginNoeud1(rt::TouchEvent& e);
    void onTouchBeginNoeud2(rt::TouchEvent& e);
    void onTouchBeginNoeud3(rt::TouchEvent& e);
    // The one-shot task tap of knot `number`: untie it, set its flag, hide its tap.
    void untie(int number, bool& defait);
    void enterFrameArrowPage03(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    pages::SoundHotspots hotspots;
};
