// Relative luminance from sRGB through a table of the 256 linear channel values.
#include "Contrast.h"

#include <array>
#include <cmath>
#include <utility>

namespace render {

namespace {

// Computes contrast from a table of linear channel values, built once on first use so that later
// look-ups need no std::pow. White has luminance 1 and black 0, which gives (1 + 0.05) / (0 +
// 0.05) = 21.
const std::array<double, 256>& linearChannels() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            double s = v / 255.0;
            t[v] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

} // namespace

double relativeLuminance(Rgb c) {
    const auto& lin = linearChannels();
    return 0.2126 * lin[c.r] + 0.7152 * lin[c.g] + 0.0722 * lin[c.b];
}

double contrastOfLuminances(double a, double b) {
    if (a < b)
        std::swap(a, b);
    // The added 0.05 also keeps the divisor above zero for black.
    return (a + 0.05) / (b + 0.05);
}

double contrastRatio(Rgb a, Rgb b) {
    return contrastOfLuminances(relativeLuminance(a), relativeLuminance(b));
}

} // namespace render
