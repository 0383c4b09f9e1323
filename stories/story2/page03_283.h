// Story 2 page 3: the child rolls the second snowball to the left; it grows as it goes.
#pragma once

#include "audio/soundZorviV05.h"
#include "pages/OneTimeSoundCue.h"
#include "pages/RollingTrack.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Geometry.h"
#include "runtime/Timer.h"

#include <memory>
#include <optional>

class page03_283 : public pages::StoryPage {
public:
    page03_283() : StoryPage("03") {}

    bool bouleSon2 = false;                  // the ball has stood in the band from 672
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay
    rt::Rect zone02;                         // the ball's drag bounds

    // tirboule, dragboule and the rolling check enterFrameBoule.
    std::optional<pages::RollingTrack> boule;
    // Plays rouler on the first frame that finds bouleSon2 set.
    pages::OneTimeSoundCue enterFrameBouleSon{*this, bouleSon2, CATALOGUE_SOUND(rouler)};

protected:
    void construct() override;

private:
    void frame1();
    void timerStarWinComplete(rt::Event& e);

    pages::SoundHotspots hotspots;
};
