// Story 4 page 2: the child puts four letters away on one shared zone; each letter is tested
// from its first pick-up on, held or lying where it was let go.
#pragma once

#include "pages/DropTest.h"
#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <deque>
#include <memory>

class page02_531 : public pages::StoryPage {
public:
    page02_531() : StoryPage("02") {}

    int i = 0;                               // letters put away
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    // draglettre01 .. 04 and droplettre01 .. 04 are the framework's pick-up and put-down steps;
    // this runs after a pick-up: the letter's hover test, subscribed once.
    void subscribeCollision(int number);
    // enterFrameCollisionlettre01 .. 04: the letter's first overlap with the zone.
    void putLetterAway(int number);
    void enterFrameArrowPage02(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::deque<pages::Draggable> lettres;
    std::deque<pages::HoverTest> collisions;
    pages::SoundHotspots hotspots;
};
