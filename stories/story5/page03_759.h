// Story 5 page 3: the child finds the hero, the rabbit and the pig by touching each of them.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>
#include <string_view>

class page03_759 : public pages::StoryPage {
public:
    page03_759() : StoryPage("03") {}

    bool amis1Trouver = false;               // the hero
    bool amis2Trouver = false;               // the rabbit
    bool amis3Trouver = false;               // the pig
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void onTouchBeginamis1(rt::TouchEvent& e);
    void onTouchBeginamis2(rt::TouchEvent& e);
    void onTouchBeginamis3(rt::TouchEvent& e);
    void enterFrameArrowPage03(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    pages::SoundHotspots hotspots;
};
