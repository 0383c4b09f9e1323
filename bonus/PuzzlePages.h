// The twelve memory level page classes, one per bonus screen frame, each its row of the table.
#pragma once

#include "bonus/LevelPage.h"

namespace bonus {

template <int Frame>
class PuzzlePage final : public LevelPage {
public:
    PuzzlePage() : LevelPage(levelPageRow(Frame)) {}
};

using puzzlePage01_883 = PuzzlePage<1>;
using puzzlePage011_903 = PuzzlePage<2>;
using puzzlePage02_905 = PuzzlePage<3>;
using puzzlePage022_909 = PuzzlePage<4>;
using puzzlePage03_911 = PuzzlePage<5>;
using puzzlePage033_914 = PuzzlePage<6>;
using puzzlePage04_916 = PuzzlePage<7>;
using puzzlePage044_919 = PuzzlePage<8>;
using puzzlePage05_921 = PuzzlePage<9>;
using puzzlePage055_924 = PuzzlePage<10>;
using puzzlePage06_926 = PuzzlePage<11>;
using puzzlePage066_929 = PuzzlePage<12>;

} // namespace bonus
