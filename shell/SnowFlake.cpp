// The snowflake's two frame scripts.
#include "shell/SnowFlake.h"

#include "runtime/Runtime.h"

#include <cmath>

namespace shell {

// Sets each copy's random size and start frame on frame 1, then keeps it moving by sending frame
// 200 back to the label "Loop".
void Neige_FX_Flocon2_30::construct() {
    addFrameScript(1, &Neige_FX_Flocon2_30::frame1);
    addFrameScript(200, &Neige_FX_Flocon2_30::frame200);
}

void Neige_FX_Flocon2_30::frame1() {
    auto& runtime = rt::Runtime::current();
    const double r1 = runtime.random();
    const double r2 = runtime.random();
    const double r3 = runtime.random();
    TheScale = r1 / 2 + 0.5;
    setScaleX(TheScale);
    setScaleY(TheScale);
    // From 1 up to 1.25: always shown fully opaque.
    setAlpha(r2 / 4 + 1);
    // Rounding up gives a frame from 1 to 200: 0.5 gives 100. A draw of exactly 0 would give 0, so
    // it is raised to 1.
    const int start = static_cast<int>(std::ceil(r3 * 200));
    gotoAndPlay(start < 1 ? 1 : start);
}

void Neige_FX_Flocon2_30::frame200() {
    gotoAndPlay("Loop");
}

} // namespace shell
