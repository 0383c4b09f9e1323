// The six memory levels as data: tile symbol, pairs, grid, back frame and tile positions.
// The two board classes of a level share its row; only their statics differ.
#pragma once

#include <array>

namespace bonus {

struct BoardLayout {
    int level;              // 1 to 6
    const char* tileSymbol; // scene symbol of the level's tiles
    int pairs;              // K: faces 1 to K, each on two tiles
    int columns;
    int rows;
    int backFrame; // the tile frame that shows the back (K + 1)
    double firstX, stepX, firstY, stepY;

    int tiles() const { return columns * rows; }
    // Column c and row r count from 1; positions are in the board's coordinates.
    double tileX(int c) const { return (c - 1) * stepX + firstX; }
    double tileY(int r) const { return (r - 1) * stepY + firstY; }
    // Where the board stands in its page once dealt, whatever the page's art gave it.
    double boardX() const { return columns + 1; }
    double boardY() const { return rows + 1; }
};

inline constexpr std::array<BoardLayout, 6> boardLayouts = {{
    {1, "colors01", 3, 3, 2, 4, 155, 270, 150, 270},
    {2, "colors02", 3, 3, 2, 4, 155, 270, 150, 270},
    {3, "colors03", 4, 4, 2, 5, 30, 270, 150, 270},
    {4, "colors04", 4, 4, 2, 5, 30, 270, 150, 270},
    {5, "colors05", 6, 4, 3, 7, 160, 202, 120, 200},
    {6, "colors06", 6, 4, 3, 7, 160, 202, 120, 200},
}};

inline const BoardLayout& boardLayout(int level) {
    return boardLayouts.at(level - 1);
}

} // namespace bonus
