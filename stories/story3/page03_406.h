// Story 3 page 3: the child pushes the frozen pig along its line to the fire, where it thaws.
#pragma once

#include "pages/FingerDrag.h"
#include "pages/OneTimeSoundCue.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Geometry.h"
#include "runtime/Timer.h"

#include <memory>
#include <optional>

class page03_406 : public pages::StoryPage {
public:
    page03_406() : StoryPage("03") {}

    std::shared_ptr<rt::Timer> timerObjet;  // the melt delay
    std::shared_ptr<rt::Timer> timerObjet2; // the success delay
    bool cochonPousser = false;             // the pig is held: the push sound's cue
    rt::Rect zone;                          // the pig's drag bounds

protected:
    void construct() override;

private:
    void frame1();
    void dragcochonPage03(rt::TouchEvent& e);
    void enterFramecochonPousser(rt::Event& e);
    void dropcochonPage03(rt::TouchEvent& e);
    void enterFrameCollisioncochonPage03(rt::Event& e);
    void timerObjetSerpent(rt::Event& e);
    void timerObjetSerpent2(rt::Event& e);

    std::optional<pages::Draggable> cochon;
    const rt::DisplayObject* goal = nullptr; // zonePage03, found at set-up for the goal test
    std::optional<pages::OneTimeSoundCue> pousser;
    pages::SoundHotspots hotspots;
};
