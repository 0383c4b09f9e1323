// Story 4 page 4: the child drags the shears across the holly bush; each of three cut zones
// cuts one sprig, once, since a spent zone shows its empty frame.
#pragma once

#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>
#include <optional>
#include <vector>

class page04_589 : public pages::StoryPage {
public:
    page04_589() : StoryPage("04") {}

    bool houx01Tomber = false;
    bool houx02Tomber = false;
    bool houx03Tomber = false;
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void dragsecateur(rt::TouchEvent& e);
    void dropsecateur(rt::TouchEvent& e);
    // The cut test of the three zones, never removed.
    void enterFrameCollision01(rt::Event& e);
    void enterFrameArrowPage04(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::optional<pages::Draggable> secateur;
    // The cut tests' zones, sprigs and flags, found once at set-up.
    struct Cut {
        rt::Clip* zone;
        rt::Clip* sprig;
        bool* fallen;
    };
    std::vector<Cut> cuts;
    pages::SoundHotspots hotspots;
};
