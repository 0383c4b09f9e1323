// The twelve memory level pages as data: which board class each watches, its target, its
// delay field, its reset button and twin frame, and its level buttons.
#pragma once

#include "bonus/BoardStatics.h"

#include <array>

namespace bonus {

struct LevelPageRow {
    int frame;             // the bonus screen frame the page stands on
    const char* pageClass; // class name bound in the scene
    int level;
    const char* boardClass;
    BoardStatics* board; // the board class's statics
    int target;          // pairs to remove; the level's number of pairs
    const char* delayField;
    const char* resetButton;
    int resetFrame;                  // the twin frame
    std::array<int, 5> levelButtons; // levels, in the order they are subscribed
    bool clickOn03And05;             // go03 and go05 answer a click instead of a tap
    bool stopsOwnTimeline;           // the page stops its own timeline first
};

// The bonus screen frame of a level's first page: every level button leads there.
inline int firstFrameOfLevel(int level) {
    return 2 * level - 1;
}

extern const std::array<LevelPageRow, 12> levelPageRows;

const LevelPageRow& levelPageRow(int frame);

} // namespace bonus
