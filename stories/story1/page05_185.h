// Story 1 page 5: the child lifts the squirrel, then the rabbit, onto the hero's head.
#pragma once

#include "pages/DropTest.h"
#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>
#include <optional>

class page05_185 : public pages::StoryPage {
public:
    page05_185() : StoryPage("05") {}

    bool ecureuilSurTete = false;
    bool lapinSurTete = false;
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    // dragecureuilPage05 and draglapinPage05 are the framework's pick-up steps, subscribed by
    // the ordered chain; these run after the put-down steps.
    void dropecureuilPage05(rt::TouchEvent& e);
    void droplapinPage05(rt::TouchEvent& e);
    void enterFrameArrowPage05(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::optional<pages::Draggable> ecureuil;
    std::optional<pages::Draggable> lapin;
    std::optional<pages::OrderedChain> friends;
    pages::SoundHotspots hotspots;
};
