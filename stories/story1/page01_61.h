// Story 1 page 1: the child slides the fir tree along its track into its place.
#pragma once

#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Geometry.h"
#include "runtime/Timer.h"

#include <memory>
#include <optional>

class page01_61 : public pages::StoryPage {
public:
    page01_61() : StoryPage("01") {}

    std::shared_ptr<rt::Timer> timerObjet; // the success delay
    rt::Rect zone;                         // the tree's drag bounds

protected:
    void construct() override;

private:
    void frame1();
    void dragsapinPage01(rt::TouchEvent& e);
    void dropsapinPage01(rt::TouchEvent& e);
    void enterFrameCollisionsapinPage01(rt::Event& e);
    void timerObjetporte(rt::Event& e);

    std::optional<pages::Draggable> sapin;
    const rt::DisplayObject* goal = nullptr; // zonePage01, found at set-up for the goal test
    pages::SoundHotspots hotspots;
};
