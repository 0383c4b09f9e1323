// Story 2 page 1: the child dresses the hero, dragging four garments onto him in any order.
#pragma once

#include "pages/ReleaseDrops.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>

class page01_233 : public pages::StoryPage {
public:
    page01_233() : StoryPage("01") {}

    bool gantsHabiller = false;
    bool echarppeHabiller = false;
    bool chaussuresHabiller = false;
    bool bonnetHabiller = false;
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void enterFrameArrowPage01(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    // draggants/dropgants .. dragbonnet/dropbonnet: pick-up, put-down and release test of each
    // garment on the shared target ACTbonnet.
    pages::ReleaseDrops garments;
    pages::SoundHotspots hotspots;
};
