// The table of the twelve memory level pages.
#include "bonus/LevelPages.h"

#include "bonus/ColorMatch.h"

namespace bonus {

// clang-format off
const std::array<LevelPageRow, 12> levelPageRows = {{
    {1,  "puzzlePage01_883",  1, "color_match01",  &color_match01::statics,  3, "timerStarWin01",  "resetPage01", 2,  {2, 3, 4, 5, 6}, true,  false},
    {2,  "puzzlePage011_903", 1, "color_match011", &color_match011::statics, 3, "timerStarWin011", "resetPage01", 1,  {2, 3, 4, 5, 6}, false, false},
    {3,  "puzzlePage02_905",  2, "color_match02",  &color_match02::statics,  3, "timerStarWin02",  "resetPage02", 4,  {1, 3, 4, 5, 6}, false, false},
    {4,  "puzzlePage022_909", 2, "color_match022", &color_match022::statics, 3, "timerStarWin022", "resetPage02", 3,  {1, 3, 4, 5, 6}, false, false},
    {5,  "puzzlePage03_911",  3, "color_match03",  &color_match03::statics,  4, "timerStarWin01",  "resetPage03", 6,  {1, 2, 4, 5, 6}, false, false},
    {6,  "puzzlePage033_914", 3, "color_match033", &color_match033::statics, 4, "timerStarWin01",  "resetPage03", 5,  {1, 2, 4, 5, 6}, false, false},
    {7,  "puzzlePage04_916",  4, "color_match04",  &color_match04::statics,  4, "timerStarWin01",  "resetPage01", 8,  {1, 2, 3, 5, 6}, false, true},
    {8,  "puzzlePage044_919", 4, "color_match044", &color_match044::statics, 4, "timerStarWin01",  "resetPage01", 7,  {1, 2, 3, 5, 6}, false, false},
    {9,  "puzzlePage05_921",  5, "color_match05",  &color_match05::statics,  6, "timerStarWin01",  "resetPage01", 10, {1, 2, 3, 4, 6}, false, false},
    {10, "puzzlePage055_924", 5, "color_match055", &color_match055::statics, 6, "timerStarWin01",  "resetPage01", 9,  {1, 2, 3, 4, 6}, false, false},
    {11, "puzzlePage06_926",  6, "color_match06",  &color_match06::statics,  6, "timerStarWin01",  "resetPage01", 12, {1, 2, 3, 4, 5}, false, false},
    {12, "puzzlePage066_929", 6, "color_match066", &color_match066::statics, 6, "timerStarWin01",  "resetPage01", 11, {1, 2, 3, 4, 5}, false, false},
}};
// clang-format on

const LevelPageRow& levelPageRow(int frame) {
    // Holds the data that lets one page implementation serve twelve frames, and finds a row by its
    // frame number. Rows stand in frame order, so frame 1 is index 0 and frame 12 is index 11;
    // at() throws std::out_of_range for 0 or 13. Each level has two neighbouring rows with the
    // same target but separate statics, and their reset frames name each other, as in rows 3 and
    // 4. The odd row must come first, because level buttons compute 2 * level - 1. The table lives
    // as long as the program, so a page can keep the returned reference.
    return levelPageRows.at(frame - 1);
}

} // namespace bonus
