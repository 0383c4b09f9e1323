// Story 5 page 1: the child sets out the yellow, the brown and the red shoe on one zone.
#pragma once

#include "pages/ReleaseDrops.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>

class page01_691 : public pages::StoryPage {
public:
    page01_691() : StoryPage("01") {}

    bool soulierJauneRange = false;
    bool soulierMarronRange = false;
    bool soulierRougeRange = false;
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void enterFrameArrowPage01(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);
    // A development run notes every finger up on a shoe, ahead of its put-down and release test.
    void noteRelease(rt::TouchEvent& e);

    // dragsoulierJaune .. dragsoulierRouge and dropsoulierJaune .. dropsoulierRouge: the
    // pick-up, put-down and release test of each shoe on the shared zone.
    pages::ReleaseDrops shoes;
    pages::SoundHotspots hotspots;
};
