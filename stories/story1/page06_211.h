// Story 1 page 6: the child switches the light garland on (and off again at will).
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>

class page06_211 : public pages::StoryPage {
public:
    page06_211() : StoryPage("06") {}

    // Despite its name, true once the garland was switched on; never cleared.
    bool interupteurOFF = false;
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void onTouchTapinterupteur(rt::TouchEvent& e);
    void onTouchTapinterupteur02(rt::TouchEvent& e);
    void enterFrameArrowPage06(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    pages::SoundHotspots hotspots;
};
