// The caption's colour from the pixels it is drawn over, then the glyphs in it.
#include "ReadableText.h"

#include "Contrast.h"

#include <algorithm>

namespace render {

namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};

} // namespace

void drawReadableText(Canvas& canvas, int x, int y, std::string_view s, PixelRect limit) {
    limit = limit.intersect(canvas.bounds());
    double poorestBlack = 21, poorestWhite = 21;
    forEachGlyphPixel(x, y, s, limit, [&](int px, int py) {
        if (!canvas.drawable(px, py))
            return;
        Rgb beneath = canvas.pixelAt(px, py);
        poorestBlack = std::min(poorestBlack, contrastRatio(black, beneath));
        poorestWhite = std::min(poorestWhite, contrastRatio(white, beneath));
    });
    const Rgb chosen = poorestBlack >= poorestWhite ? black : white;
    const Rgb other = chosen == black ? white : black;
    forEachGlyphPixel(x, y, s, limit, [&](int px, int py) {
        if (!canvas.drawable(px, py))
            return;
        bool reads = contrastRatio(chosen, canvas.pixelAt(px, py)) >= minimumTextContrast;
        canvas.blendSpan(py, px, px + 1, reads ? chosen : other, 255);
    });
}

} // namespace render
