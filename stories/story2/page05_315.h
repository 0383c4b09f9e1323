// Story 2 page 5: the child decorates the snowman with a hat, hazelnuts, a carrot and a broom.
#pragma once

#include "pages/ReleaseDrops.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>

class page05_315 : public pages::StoryPage {
public:
    page05_315() : StoryPage("05") {}

    bool chapeauHabiller = false;
    bool noisettesHabiller = false;
    bool carotteHabiller = false;
    bool balaisHabiller = false;
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void enterFrameArrowPage05(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    // dragchapeau/dropchapeau .. dragbalais/dropbalais: pick-up, put-down and release test of
    // each decoration on the shared target ACTbalais (the broom's too).
    pages::ReleaseDrops decorations;
    pages::SoundHotspots hotspots;
};
