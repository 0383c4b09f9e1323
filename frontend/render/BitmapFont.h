// A built-in 5 × 7 ASCII font, so that captions need no font file and look the same everywhere.
#pragma once

#include <cstdint>

namespace render::font {

inline constexpr int glyphWidth = 5;  // pixels
inline constexpr int glyphHeight = 7; // pixels
inline constexpr int advance = 6;     // pixels from one character to the next

// Row bits of a character, top row first; bit 4 is the leftmost column. Characters outside
// printable ASCII show as '?'.
std::uint8_t glyphRow(char c, int row);

} // namespace render::font
