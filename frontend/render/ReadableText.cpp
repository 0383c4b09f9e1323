// The caption's colour from the pixels it is drawn over, then the glyphs in it.
#include "ReadableText.h"

#include "Contrast.h"

#include <algorithm>
#include <vector>

namespace render {

namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};

// The luminance of the pixels beneath, remembered for the last colour seen: a caption mostly
// lies over one or two colours.
class LuminanceBeneath {
public:
    explicit LuminanceBeneath(const Canvas& canvas) : canvas_(canvas) {}
    double at(int x, int y) {
        Rgb c = canvas_.pixelAt(x, y);
        if (!known_ || !(c == last_)) {
            last_ = c;
            luminance_ = relativeLuminance(c);
            known_ = true;
        }
        return luminance_;
    }

private:
    const Canvas& canvas_;
    Rgb last_;
    double luminance_ = 0;
    bool known_ = false;
};

} // namespace

void drawReadableText(Canvas& canvas, int x, int y, std::string_view s, PixelRect limit) {
    limit = limit.intersect(canvas.bounds());
    // The glyph pixels that may be drawn, with the luminance beneath each; kept from call to
    // call, so that captions allocate nothing once the longest has been drawn.
    struct Spot {
        int x, y;
        double beneath;
    };
    thread_local std::vector<Spot> spots;
    spots.clear();
    LuminanceBeneath beneath(canvas);
    // Black reads worst on the darkest pixel beneath, white on the lightest.
    double darkest = 1, lightest = 0;
    forEachGlyphPixel(x, y, s, limit, [&](int px, int py) {
        if (!canvas.drawable(px, py))
            return;
        double l = beneath.at(px, py);
        darkest = std::min(darkest, l);
        lightest = std::max(lightest, l);
        spots.push_back({px, py, l});
    });
    const bool blackFirst = contrastOfLuminances(0, darkest) >= contrastOfLuminances(1, lightest);
    const Rgb chosen = blackFirst ? black : white;
    const Rgb other = blackFirst ? white : black;
    const double chosenLuminance = blackFirst ? 0 : 1;
    for (const Spot& spot : spots) {
        bool reads = contrastOfLuminances(chosenLuminance, spot.beneath) >= minimumTextContrast;
        canvas.blendSpan(spot.y, spot.x, spot.x + 1, reads ? chosen : other, 255);
    }
}

} // namespace render
