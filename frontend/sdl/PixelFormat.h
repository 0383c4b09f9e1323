// The renderer's pixel layout for an SDL pixel format, so that the stage can be drawn straight
// into a texture in the window's own format.
#pragma once

#include "frontend/render/Renderer.h"

#include <SDL.h>

#include <optional>

namespace frontend {

// The layout of a 4-byte format with 8-bit red, green and blue (alpha or unused bits beside);
// nullopt for any other format (16-bit, 3-byte, 10-bit channels, YUV).
std::optional<render::PixelLayout> layoutOf(Uint32 format);

} // namespace frontend
