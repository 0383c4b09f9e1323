// Story 5 page 6: the friends open their presents; each opening adds its owner's line to the
// narration and the bubble.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>
#include <string_view>

class page06_827 : public pages::StoryPage {
public:
    page06_827() : StoryPage("06") {}

    bool amis1Trouver = false;               // the hero's present is open
    bool amis2Trouver = false;               // the rabbit's
    bool amis3Trouver = false;               // the pig's
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    // One row of the openings: the owner's clips, its flag and its opening sound.
    struct Opening {
        std::string_view present;
        std::string_view owner;      // "zorvi": zorviPage06, ACTzorviPage06, ACTzorvi02Page06
        std::string_view ownerTitle; // "Zorvi": bulleZorvi, texteZorvi<LANG>
        std::string_view toy;
        void (*sound)();
    };

    void frame1();
    void onTouchBeginamis1(rt::TouchEvent& e);
    void onTouchBeginamis2(rt::TouchEvent& e);
    void onTouchBeginamis3(rt::TouchEvent& e);
    void open(const Opening& opening, bool& flag, void (page06_827::*handler)(rt::TouchEvent&));
    void enterFrameArrowPage06(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    pages::SoundHotspots hotspots;
};
