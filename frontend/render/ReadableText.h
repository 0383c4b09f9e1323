// Captions that can be read over whatever lies beneath them: black or white text, each pixel at
// least minimumTextContrast against the pixel it covers, chosen after the box is drawn.
#pragma once

#include "Raster.h"

#include <string_view>

namespace render {

// One line of opaque text with its top-left corner at (x, y), cut off at `limit` and by the
// canvas's clip. The whole line takes the one of black and white whose poorest contrast against
// the pixels beneath it is the better; a pixel where that colour would still read below
// minimumTextContrast (text over a sharp edge of light and dark) takes the other one.
void drawReadableText(Canvas& canvas, int x, int y, std::string_view s, PixelRect limit);

} // namespace render
