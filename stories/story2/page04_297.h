// Story 2 page 4: the child carries one snowball onto the snowman.
#pragma once

#include "pages/ReleaseDrops.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>

class page04_297 : public pages::StoryPage {
public:
    page04_297() : StoryPage("04") {}

    bool bouleHabiller = false;
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void enterFrameArrowPage04(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    // dragboule and dropboule: the ball's pick-up, put-down and release test on zonePage04.
    pages::ReleaseDrops boule;
    pages::SoundHotspots hotspots;
};
