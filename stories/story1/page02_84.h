// Story 1 page 2: the child hangs eight baubles on the tree, each taken as soon as it touches
// the tree's zone.
#pragma once

#include "pages/DropTest.h"
#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <deque>
#include <memory>

class page02_84 : public pages::StoryPage {
public:
    page02_84() : StoryPage("02") {}

    std::shared_ptr<rt::Timer> timerStarWin; // the success delay
    int i = 0;                               // baubles hung

protected:
    void construct() override;

private:
    void frame1();
    // dropboule1 .. dropboule8, after the framework's put-down steps.
    void dropboule(rt::TouchEvent& e);
    // enterFrameCollisionboule1 .. 8: the bauble's first overlap with the tree's zone.
    void hangBauble(int number);
    void enterFrameArrowPage02(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    // dragboule1 .. dragboule8 are the framework's pick-up steps of each bauble.
    std::deque<pages::Draggable> boules;
    std::deque<pages::HoverTest> collisions;
    pages::SoundHotspots hotspots;
};
