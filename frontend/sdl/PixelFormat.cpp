// SDL pixel formats as the renderer's channel shifts.
#include "PixelFormat.h"

#include <bit>

namespace frontend {

namespace {

// The shift of an 8-bit channel mask, or -1 when the mask is no whole byte.
int byteShift(Uint32 mask) {
    if (mask == 0)
        return -1;
    int shift = std::countr_zero(mask);
    return mask == (0xFFu << shift) && shift % 8 == 0 ? shift : -1;
}

} // namespace

std::optional<render::PixelLayout> layoutOf(Uint32 format) {
    if (SDL_ISPIXELFORMAT_FOURCC(format) || SDL_BYTESPERPIXEL(format) != 4)
        return std::nullopt;
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a))
        return std::nullopt;
    int rs = byteShift(r), gs = byteShift(g), bs = byteShift(b);
    if (rs < 0 || gs < 0 || bs < 0)
        return std::nullopt;
    return render::PixelLayout{rs, gs, bs};
}

} // namespace frontend
