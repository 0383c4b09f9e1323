// How well one colour reads on another: relative luminance and contrast ratio as the web's
// accessibility guidelines define them (sRGB, from 1:1 to 21:1).
#pragma once

#include "Raster.h"

namespace render {

// The contrast below which small text counts as hard to read.
inline constexpr double minimumTextContrast = 4.5;

double relativeLuminance(Rgb c);
// (lighter + 0.05) / (darker + 0.05), the same whichever comes first.
double contrastOfLuminances(double a, double b);
double contrastRatio(Rgb a, Rgb b);

} // namespace render
