// Pixel operations of the renderer: blending with a mask, rectangles, text and circle unions.
#include "Raster.h"

#include <bit>
#include <cstring>

namespace render {

// Draws rectangles, text and ellipses into 32-bit pixels whose channel positions come from a
// layout, so that one Canvas can serve an Image as well as other pixel memory. Shapes end in
// blendSpan(), which cuts the span to the canvas, applies the clip and blends in integers; clear()
// and unclipped opaque rectangles finish one row and copy it to the others.
Rgb rgbOf(std::uint32_t rrggbb) {
    return {static_cast<std::uint8_t>((rrggbb >> 16) & 0xFF),
            static_cast<std::uint8_t>((rrggbb >> 8) & 0xFF),
            static_cast<std::uint8_t>(rrggbb & 0xFF)};
}

Rgb darker(Rgb c) {
    // The product is an int, so 255 gives 1275 / 8 = 159 without wrapping.
    auto d = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 5 / 8); };
    return {d(c.r), d(c.g), d(c.b)};
}

PixelRect pixelRect(double left, double top, double right, double bottom) {
    auto edge = [](double v) {
        // Far-off coordinates are clamped before the cast so that they cannot overflow an int.
        v = std::clamp(v, -1e8, 1e8);
        // A pixel is covered when its centre is: edges at 1.5 and 3.5 become 1 and 3, which covers
        // pixels 1 and 2. A neighbour starting at 3.5 begins at pixel 3, without gap or overlap.
        return static_cast<int>(std::ceil(v - 0.5));
    };
    // A NaN or infinity among the four makes the sum non-finite, and the result is then an empty
    // rectangle.
    if (!std::isfinite(left + top + right + bottom))
        return {};
    return {edge(left), edge(top), edge(right), edge(bottom)};
}

PixelLayout rgbaLayout() {
    // On either byte order these shifts put red in the first byte in memory, then green, then
    // blue, as an Image stores them.
    if constexpr (std::endian::native == std::endian::little)
        return {0, 8, 16};
    else
        return {24, 16, 8};
}

PixelTarget targetOf(Image& image) {
    return {image.rgba.data(), image.width, image.height, image.width * 4, rgbaLayout()};
}

namespace {

// Pixels are read and written through memcpy: the memory may be bytes (an Image) or anything
// SDL hands out, and a 4-byte memcpy is a single load or store.
std::uint32_t load(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
void store(std::uint8_t* p, std::uint32_t v) {
    std::memcpy(p, &v, 4);
}

// One channel of `below` under `top` at `alpha` (1..254): (top * alpha + 127 + below * keep) / 255.
std::uint32_t blendChannel(std::uint32_t below, int shift, int topTerm, int keep) {
    const int under = static_cast<int>((below >> shift) & 0xFF);
    // For 255 at alpha 128 over 0 this is (32640 + 127 + 0) / 255 = 128. The largest sum, 255 *
    // 255 + 127, still gives 255, so a channel cannot spill into its neighbour.
    return static_cast<std::uint32_t>((topTerm + under * keep) / 255) << shift;
}

} // namespace

Canvas::Canvas(const PixelTarget& target) : target_(target) {
    const PixelLayout& l = target_.layout;
    colourBits_ = 0xFFu << l.redShift | 0xFFu << l.greenShift | 0xFFu << l.blueShift;
}

std::uint32_t Canvas::pixelOf(Rgb c) const {
    const PixelLayout& l = target_.layout;
    // The bits outside the three colours are all set, which makes the pixel opaque wherever the
    // layout leaves its alpha.
    return ~colourBits_ | std::uint32_t{c.r} << l.redShift | std::uint32_t{c.g} << l.greenShift |
           std::uint32_t{c.b} << l.blueShift;
}

Rgb Canvas::pixelAt(int x, int y) const {
    const std::uint32_t v = load(row(y) + static_cast<std::size_t>(x) * 4);
    const PixelLayout& l = target_.layout;
    return {static_cast<std::uint8_t>(v >> l.redShift),
            static_cast<std::uint8_t>(v >> l.greenShift),
            static_cast<std::uint8_t>(v >> l.blueShift)};
}

// Row `from` must lie outside [y0, y1), since memcpy allows no overlap, and the ranges must
// already be inside the canvas.
void Canvas::copyRow(int from, int x0, int x1, int y0, int y1) {
    const std::size_t offset = static_cast<std::size_t>(x0) * 4;
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y)
        std::memcpy(row(y) + offset, row(from) + offset, bytes);
}

// The clip is not consulted here: the whole canvas is filled.
void Canvas::clear(Rgb c) {
    if (target_.width <= 0 || target_.height <= 0)
        return;
    const std::uint32_t px = pixelOf(c);
    std::uint8_t* first = row(0);
    for (int x = 0; x < target_.width; ++x)
        store(first + static_cast<std::size_t>(x) * 4, px);
    copyRow(0, 0, target_.width, 1, target_.height);
}

void Canvas::blendSpan(int y, int x0, int x1, Rgb c, int alpha) {
    if (y < 0 || y >= target_.height || alpha <= 0)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, target_.width);
    if (x0 >= x1)
        return;
    alpha = std::min(alpha, 255);
    std::uint8_t* p = row(y) + static_cast<std::size_t>(x0) * 4;
    const std::uint8_t* clip =
        clip_ ? clip_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width)
              : nullptr;
    if (alpha == 255) {
        // Opaque: whole pixels are written, the common case of page and button boxes.
        const std::uint32_t px = pixelOf(c);
        if (!clip) {
            for (int x = x0; x < x1; ++x, p += 4)
                store(p, px);
            return;
        }
        for (int x = x0; x < x1; ++x, p += 4)
            if (clip[x])
                store(p, px);
        return;
    }
    const PixelLayout& l = target_.layout;
    const int keep = 255 - alpha;
    // The top colour's share is the same along the span, so it is computed once; the 127 makes the
    // division by 255 round to nearest.
    const int r = c.r * alpha + 127, g = c.g * alpha + 127, b = c.b * alpha + 127;
    for (int x = x0; x < x1; ++x, p += 4) {
        if (clip && !clip[x])
            continue;
        const std::uint32_t below = load(p);
        // Bits outside the three colours stay as they were, whereas an opaque write sets them.
        store(p, (below & ~colourBits_) | blendChannel(below, l.redShift, r, keep) |
                     blendChannel(below, l.greenShift, g, keep) |
                     blendChannel(below, l.blueShift, b, keep));
    }
}

void Canvas::fillRect(PixelRect r, Rgb c, int alpha) {
    // Cut to the canvas first, because copyRow() checks no bounds.
    r = r.intersect(bounds());
    if (r.empty())
        return;
    // With a clip the rows may let different pixels through, so one row cannot stand for the
    // others.
    if (alpha >= 255 && !clip_) {
        // One row drawn, the others copied from it.
        blendSpan(r.y0, r.x0, r.x1, c, alpha);
        copyRow(r.y0, r.x0, r.x1, r.y0 + 1, r.y1);
        return;
    }
    for (int y = r.y0; y < r.y1; ++y)
        blendSpan(y, r.x0, r.x1, c, alpha);
}

void Canvas::outlineRect(PixelRect r, Rgb c, int alpha) {
    if (r.empty())
        return;
    // The four sides share no pixel, since a translucent one drawn twice would come out stronger.
    // For [0, 4) × [0, 3), rows 0 and 2 are drawn whole and the sides add one pixel each in row 1.
    fillRect({r.x0, r.y0, r.x1, r.y0 + 1}, c, alpha);
    if (r.y1 - r.y0 > 1)
        fillRect({r.x0, r.y1 - 1, r.x1, r.y1}, c, alpha);
    if (r.y1 - r.y0 > 2) {
        fillRect({r.x0, r.y0 + 1, r.x0 + 1, r.y1 - 1}, c, alpha);
        if (r.x1 - r.x0 > 1)
            fillRect({r.x1 - 1, r.y0 + 1, r.x1, r.y1 - 1}, c, alpha);
    }
}

void Canvas::text(int x, int y, std::string_view s, Rgb c, int alpha, PixelRect limit) {
    forEachGlyphPixel(x, y, s, limit.intersect(bounds()),
                      [&](int px, int py) { blendSpan(py, px, px + 1, c, alpha); });
}

void Canvas::fillEllipses(std::span<const Ellipse> shapes, Rgb c, int alpha) {
    // Overlapping runs arrive merged, [2, 6) and [4, 9) as [2, 9), so translucent ellipses do not
    // show where they overlap.
    forEachUnionSpan(shapes, target_.width, target_.height,
                     [&](int y, int x0, int x1) { blendSpan(y, x0, x1, c, alpha); });
}

} // namespace render
