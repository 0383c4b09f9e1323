// Pixel operations of the renderer: blending with a mask, rectangles, text and circle unions.
#include "Raster.h"

#include "BitmapFont.h"

#include <cstring>

namespace render {

// Draws shapes and text into an RGBA image by reducing them to horizontal runs of pixels.
// Rectangles, outlines, glyph dots and ellipse unions all end in blendSpan, which applies the clip
// and the alpha and guards the image edges; clear writes the buffer directly. Rectangle edges
// become pixels by the pixel centres, as half-open ranges, so rectangles that share an edge do not
// overlap.
Rgb rgbOf(std::uint32_t rrggbb) {
    return {static_cast<std::uint8_t>((rrggbb >> 16) & 0xFF),
            static_cast<std::uint8_t>((rrggbb >> 8) & 0xFF),
            static_cast<std::uint8_t>(rrggbb & 0xFF)};
}

// Integer division rounds down: 200 becomes 125 and 1 becomes 0.
Rgb darker(Rgb c) {
    auto d = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 5 / 8); };
    return {d(c.r), d(c.g), d(c.b)};
}

PixelRect pixelRect(double left, double top, double right, double bottom) {
    auto edge = [](double v) {
        // Far-off coordinates are clamped before the cast so that they cannot overflow an int.
        v = std::clamp(v, -1e8, 1e8);
        // Edges at 0.5 and 2.5 give 0 and 2, hence pixels 0 and 1: a centre on the left edge is
        // in, one on the right edge is out.
        return static_cast<int>(std::ceil(v - 0.5));
    };
    // A NaN or infinity in any of the four spreads to the sum and yields an empty rectangle.
    if (!std::isfinite(left + top + right + bottom))
        return {};
    return {edge(left), edge(top), edge(right), edge(bottom)};
}

void Canvas::clear(Rgb c) {
    auto& px = image_.rgba;
    if (px.size() < 4)
        return;
    px[0] = c.r;
    px[1] = c.g;
    px[2] = c.b;
    px[3] = 255;
    // Doubling copies: a handful of memcpy calls instead of a loop over every byte.
    for (std::size_t done = 4; done < px.size();) {
        // n never exceeds `done`, so source and destination do not overlap, as memcpy demands; 12
        // bytes fill up as 4, 8, 12.
        std::size_t n = std::min(done, px.size() - done);
        std::memcpy(px.data() + done, px.data(), n);
        done += n;
    }
}

void Canvas::blendSpan(int y, int x0, int x1, Rgb c, int alpha) {
    if (y < 0 || y >= image_.height || alpha <= 0)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image_.width);
    if (x0 >= x1)
        return;
    alpha = std::min(alpha, 255);
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width);
    std::uint8_t* p = image_.rgba.data() + (row + static_cast<std::size_t>(x0)) * 4;
    const std::uint8_t* clip = clip_ ? clip_ + row : nullptr;
    if (alpha == 255) {
        // Opaque: whole pixels are copied, the common case of page and button boxes.
        const std::uint8_t px[4] = {c.r, c.g, c.b, 255};
        if (!clip) {
            for (int x = x0; x < x1; ++x, p += 4)
                std::memcpy(p, px, 4);
            return;
        }
        for (int x = x0; x < x1; ++x, p += 4)
            if (clip[x])
                std::memcpy(p, px, 4);
        return;
    }
    const int keep = 255 - alpha;
    // The added 127 rounds to nearest: colour 200 at alpha 128 over 100 gives (25600 + 127 +
    // 12700) / 255 = 150. The pixel's fourth byte is left as it was.
    const int r = c.r * alpha + 127, g = c.g * alpha + 127, b = c.b * alpha + 127;
    for (int x = x0; x < x1; ++x, p += 4) {
        if (clip && !clip[x])
            continue;
        p[0] = static_cast<std::uint8_t>((r + p[0] * keep) / 255);
        p[1] = static_cast<std::uint8_t>((g + p[1] * keep) / 255);
        p[2] = static_cast<std::uint8_t>((b + p[2] * keep) / 255);
    }
}

void Canvas::fillRect(PixelRect r, Rgb c, int alpha) {
    r = r.intersect(bounds());
    for (int y = r.y0; y < r.y1; ++y)
        blendSpan(y, r.x0, r.x1, c, alpha);
}

// The sides leave out the corner rows, and thin rectangles drop the second edge, so a translucent
// outline blends no pixel twice.
void Canvas::outlineRect(PixelRect r, Rgb c, int alpha) {
    if (r.empty())
        return;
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
    limit = limit.intersect(bounds());
    for (char ch : s) {
        if (x >= limit.x1)
            break;
        for (int row = 0; row < font::glyphHeight; ++row) {
            int py = y + row;
            if (py < limit.y0 || py >= limit.y1)
                continue;
            std::uint8_t bits = font::glyphRow(ch, row);
            for (int col = 0; col < font::glyphWidth; ++col) {
                int px = x + col;
                // Column 0 reads bit 4, so the shift runs from 4 down to 0.
                if ((bits >> (font::glyphWidth - 1 - col)) & 1 && px >= limit.x0 && px < limit.x1)
                    blendSpan(py, px, px + 1, c, alpha);
            }
        }
        x += font::advance;
    }
}

// Taking the union first makes overlapping ellipses blend once, so a translucent group has no
// darker or denser patches where they cross.
void Canvas::fillEllipses(std::span<const Ellipse> shapes, Rgb c, int alpha) {
    forEachUnionSpan(shapes, image_.width, image_.height,
                     [&](int y, int x0, int x1) { blendSpan(y, x0, x1, c, alpha); });
}

} // namespace render
