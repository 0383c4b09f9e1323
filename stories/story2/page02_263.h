// Story 2 page 2: the child rolls the first snowball to the right; it grows as it goes.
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

class page02_263 : public pages::StoryPage {
public:
    page02_263() : StoryPage("02") {}

    bool bouleSon = false;                   // the ball has stood at or past its first size step
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay
    rt::Rect zone02;                         // the ball's drag bounds

    // tirboule, dragboule and the rolling check enterFrameBoule.
    std::optional<pages::RollingTrack> boule;
    // Plays rouler on the first frame that finds bouleSon set.
    pages::OneTimeSoundCue enterFrameBouleSon{*this, bouleSon, CATALOGUE_SOUND(rouler)};

protected:
    void construct() override;

private:
    void frame1();
    void timerStarWinComplete(rt::Event& e);

    pages::SoundHotspots hotspots;
};
