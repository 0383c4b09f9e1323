// Story 4 page 3: the child hands two mistletoe sprigs to the hero and the squirrel, either
// sprig to either character, the hero's zone tried first.
#pragma once

#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <deque>
#include <memory>

class page03_563 : public pages::StoryPage {
public:
    page03_563() : StoryPage("03") {}

    bool zorvigui = false;                   // the hero holds a sprig
    bool ecureuilgui = false;                // the squirrel holds a sprig
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    // draggui01 and draggui02 are the framework's pick-up steps; dropgui01 and dropgui02 run
    // the release test after its put-down steps.
    void dropgui(pages::Draggable& gui);
    // One character that can take a sprig: its drop target, pose, hotspot pair and flag.
    struct Receiver {
        const char* zone;
        const char* character;
        const char* hotspotBefore;
        const char* hotspotAfter;
        bool page03_563::*served;
    };
    bool offerTo(pages::Draggable& gui, const Receiver& receiver);
    void enterFrameArrowPage03(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::deque<pages::Draggable> guis;
    pages::SoundHotspots hotspots;
};
