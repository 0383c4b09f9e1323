// The twelve memory board classes, two per level: the same board, each with its own statics.
#pragma once

#include "bonus/BoardStatics.h"
#include "bonus/MemoryBoard.h"

namespace bonus {

// Copy 1 is the board of a level's first page, copy 2 that of its twin page.
template <int Level, int Copy>
class ColorMatch final : public MemoryBoard {
public:
    static inline BoardStatics statics{}; // score, sounds and channels of this class alone

    ColorMatch() : MemoryBoard(boardLayout(Level), statics) {}
};

using color_match01 = ColorMatch<1, 1>;
using color_match011 = ColorMatch<1, 2>;
using color_match02 = ColorMatch<2, 1>;
using color_match022 = ColorMatch<2, 2>;
using color_match03 = ColorMatch<3, 1>;
using color_match033 = ColorMatch<3, 2>;
using color_match04 = ColorMatch<4, 1>;
using color_match044 = ColorMatch<4, 2>;
using color_match05 = ColorMatch<5, 1>;
using color_match055 = ColorMatch<5, 2>;
using color_match06 = ColorMatch<6, 1>;
using color_match066 = ColorMatch<6, 2>;

} // namespace bonus
