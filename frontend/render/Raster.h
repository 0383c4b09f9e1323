// Pixel operations of the renderer: rectangles, circle unions and text blended into an image,
// limited to the pixels a mask lets through.
#pragma once

#include "BitmapFont.h"
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace render {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
Rgb rgbOf(std::uint32_t rrggbb);
Rgb darker(Rgb c);

// Pixels [x0, x1) × [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};
// Calls fn(x, y) for every set pixel of one line of text in the built-in font, its top-left
// corner at (x, y), inside `limit`.
template <class Fn>
void forEachGlyphPixel(int x, int y, std::string_view s, const PixelRect& limit, Fn&& fn) {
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
                if ((bits >> (font::glyphWidth - 1 - col)) & 1 && px >= limit.x0 && px < limit.x1)
                    fn(px, py);
            }
        }
        x += font::advance;
    }
}

// The pixels whose centres lie inside the rectangle (no anti-aliasing: the same pixels always).
PixelRect pixelRect(double left, double top, double right, double bottom);

// An axis-aligned ellipse in pixel coordinates: a circle after a non-uniform scale.
struct Ellipse {
    double cx = 0, cy = 0, rx = 0, ry = 0;
};

// Calls span(y, x0, x1) for every run [x0, x1) of pixels of row y whose centres lie in the union
// of the ellipses, rows top to bottom, runs left to right, each pixel once.
template <class SpanFn>
void forEachUnionSpan(std::span<const Ellipse> shapes, int width, int height, SpanFn&& span);

// Draws into 32-bit pixels; a clip (one byte per pixel, row after row of `width()` bytes,
// non-zero drawable) limits every operation.
class Canvas {
public:
    explicit Canvas(Image& image) : Canvas(targetOf(image)) {}
    explicit Canvas(const PixelTarget& target);
    int width() const { return target_.width; }
    int height() const { return target_.height; }
    PixelRect bounds() const { return {0, 0, target_.width, target_.height}; }
    void setClip(const std::uint8_t* clip) { clip_ = clip; }
    // The colour drawn at a pixel inside the canvas, and whether the clip lets (x, y) be drawn.
    Rgb pixelAt(int x, int y) const;
    bool drawable(int x, int y) const {
        return x >= 0 && y >= 0 && x < target_.width && y < target_.height &&
               (!clip_ ||
                clip_[static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width) +
                      static_cast<std::size_t>(x)]);
    }

    void clear(Rgb c);
    // alpha is 0..255; 255 replaces what lies beneath.
    void blendSpan(int y, int x0, int x1, Rgb c, int alpha);
    void fillRect(PixelRect r, Rgb c, int alpha);
    void outlineRect(PixelRect r, Rgb c, int alpha); // the rectangle's outermost pixels
    // One line of text with its top-left corner at (x, y), cut off at `limit`.
    void text(int x, int y, std::string_view s, Rgb c, int alpha, PixelRect limit);
    void fillEllipses(std::span<const Ellipse> shapes, Rgb c, int alpha);

private:
    std::uint32_t pixelOf(Rgb c) const; // opaque
    std::uint8_t* row(int y) const {
        return target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
    }
    // Copies row `from`'s pixels [x0, x1) to the rows [y0, y1).
    void copyRow(int from, int x0, int x1, int y0, int y1);

    PixelTarget target_;
    std::uint32_t colourBits_ = 0; // the bits of red, green and blue
    const std::uint8_t* clip_ = nullptr;
};

namespace detail {
struct RowRange {
    int first, last; // inclusive rows
    std::size_t index;
};
inline bool ellipseRun(const Ellipse& e, int y, int width, int& x0, int& x1) {
    double dy = (y + 0.5 - e.cy) / e.ry;
    if (dy * dy > 1)
        return false;
    double half = e.rx * std::sqrt(1 - dy * dy);
    x0 = std::max(0, static_cast<int>(std::ceil(e.cx - half - 0.5)));
    x1 = std::min(width, static_cast<int>(std::floor(e.cx + half - 0.5)) + 1);
    return x1 > x0;
}
} // namespace detail

template <class SpanFn>
void forEachUnionSpan(std::span<const Ellipse> shapes, int width, int height, SpanFn&& span) {
    // A sweep over rows with the ellipses that cross the row; reused buffers keep it cheap.
    thread_local std::vector<detail::RowRange> ranges;
    thread_local std::vector<std::size_t> active;
    thread_local std::vector<std::pair<int, int>> runs;
    ranges.clear();
    active.clear();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Ellipse& e = shapes[i];
        if (!(e.rx > 0) || !(e.ry > 0) || !std::isfinite(e.cx) || !std::isfinite(e.cy) ||
            !std::isfinite(e.rx) || !std::isfinite(e.ry))
            continue;
        double top = std::ceil(e.cy - e.ry - 0.5), bottom = std::floor(e.cy + e.ry - 0.5);
        if (bottom < 0 || top >= height)
            continue;
        ranges.push_back({static_cast<int>(std::max(0.0, top)),
                          static_cast<int>(std::min<double>(height - 1, bottom)), i});
    }
    std::sort(ranges.begin(), ranges.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t next = 0;
    int y = ranges.empty() ? height : ranges.front().first;
    while (y < height && (next < ranges.size() || !active.empty())) {
        if (active.empty() && ranges[next].first > y)
            y = ranges[next].first;
        while (next < ranges.size() && ranges[next].first <= y)
            active.push_back(next++);
        runs.clear();
        for (std::size_t a : active) {
            int x0, x1;
            if (detail::ellipseRun(shapes[ranges[a].index], y, width, x0, x1))
                runs.emplace_back(x0, x1);
        }
        std::sort(runs.begin(), runs.end());
        for (std::size_t i = 0; i < runs.size();) {
            int x0 = runs[i].first, x1 = runs[i].second;
            for (++i; i < runs.size() && runs[i].first <= x1; ++i)
                x1 = std::max(x1, runs[i].second);
            span(y, x0, x1);
        }
        std::erase_if(active, [&](std::size_t a) { return ranges[a].last <= y; });
        ++y;
    }
}

} // namespace render
