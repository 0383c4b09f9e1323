// Story 3 page 6: the child serves the hero and the pig a bowl and a muffin each; the story ends.
#pragma once

#include "pages/DropTest.h"
#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <deque>
#include <memory>
#include <string>

class page06_468 : public pages::StoryPage {
public:
    page06_468() : StoryPage("06") {}

    std::shared_ptr<rt::Timer> timerStarWin; // the success delay
    bool zorviBol = false;                   // the hero has drunk a bowl
    bool cochonBol = false;                  // the pig has drunk a bowl
    bool zorviMuffin = false;                // the hero has eaten a muffin
    bool cochonMuffin = false;               // the pig has eaten a muffin
    bool bol01Zorvi = false;                 // which bowl each character drank
    bool bol02Zorvi = false;
    bool bol01Cochon = false;
    bool bol02Cochon = false;

protected:
    void construct() override;

private:
    enum class Kind { bowl, muffin };
    struct Guest {
        std::string name;              // "zorvi" or "cochon": its clip and hotspots
        const rt::DisplayObject* zone; // its drop target
        bool* drunk;
        bool* eaten;
        bool* drankBol01;
        bool* drankBol02;
    };
    // Clips that the per-frame rule tests are found once, at set-up.
    struct Item {
        std::string name; // bol01, bol02, muffin01, muffin02
        Kind kind;
        rt::Clip* object;
    };

    void frame1();
    // The serving rule: the hero's zone first, then the pig's, each only for a character that
    // has not yet had this kind of item. Null when nobody takes it in this frame.
    const Guest* takerOf(int item) const;
    // enterFrameCollision .. enterFrameCollision04: the item's first accepted overlap.
    void serve(int item, const Guest& guest);
    void enterFrameArrowPage06(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::deque<Item> items;
    std::deque<Guest> guests;
    // dragbol01, dragbol02, dragmuffin01 and dragmuffin02 (and their drops) are the framework's
    // steps of each item.
    std::deque<pages::Draggable> draggables;
    std::deque<pages::HoverTest> collisions;
    pages::SoundHotspots hotspots;
};
