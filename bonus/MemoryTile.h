// A memory tile: a clip of one of the six tile symbols, carrying the face number it hides.
#pragma once

#include "runtime/Clip.h"

namespace bonus {

// Bound to the symbols "colors01" to "colors06". Frame n shows face n; the frame after the
// last face shows the back. The tile has no behaviour of its own: its board turns it.
class MemoryTile : public rt::Clip {
public:
    int col = 0; // face number, 1 to the level's number of pairs
};

// The class name the tile symbols carry in the scene.
inline constexpr const char* memoryTileClass = "MemoryTile";

} // namespace bonus
