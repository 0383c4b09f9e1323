// Story 3 page 5: the child lifts three cloches, uncovering a muffin and two bowls.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>
#include <string_view>

class page05_446 : public pages::StoryPage {
public:
    page05_446() : StoryPage("05") {}

    bool clocheEnlever01 = false;
    bool clocheEnlever02 = false;
    bool clocheEnlever03 = false;
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void onTouchBeginNoeud1(rt::TouchEvent& e);
    void onTouchBeginNoeud2(rt::TouchEvent& e);
    void onTouchBeginNoeud3(rt::TouchEvent& e);
    // The repeatable task tap of one cloche: lift it, set its flag, uncover its food's hotspot.
    void lift(std::string_view cloche, bool& enlever, std::string_view food);
    void enterFrameArrowPage05(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    pages::SoundHotspots hotspots;
};
