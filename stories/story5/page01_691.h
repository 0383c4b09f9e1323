// Story 5 page 1: the child sets out the yellow, the brown and the red shoe on one zone.
#pragma once

#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>
#include <optional>
#include <string_view>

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
    // dragsoulierJaune, dragsoulierMarron and dragsoulierRouge are the framework's pick-up
    // steps; these run after its put-down steps, with the shoe back at scale 1.
    void dropsoulierJaune(rt::TouchEvent& e);
    void dropsoulierMarron(rt::TouchEvent& e);
    void dropsoulierRouge(rt::TouchEvent& e);
    void releaseTest(pages::Draggable& shoe, std::string_view twin, bool& range);
    void enterFrameArrowPage01(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::optional<pages::Draggable> soulierJaune;
    std::optional<pages::Draggable> soulierMarron;
    std::optional<pages::Draggable> soulierRouge;
    pages::SoundHotspots hotspots;
};
