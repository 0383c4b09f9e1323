// Where the stage lands in the window, and window points mapped back to stage coordinates.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Stage.h"

namespace frontend {

struct StageView {
    double stageWidth = 1280;
    double stageHeight = 800;
    int windowWidth = 1280;
    int windowHeight = 800;
    rt::ScaleMode mode = rt::ScaleMode::ExactFit;

    // ExactFit stretches width and height separately over the whole window; NoScale shows the
    // stage at its own size, centred.
    rt::Rect destination() const;
    rt::Point toStage(double windowX, double windowY) const;
    // Touch positions arrive as fractions (0..1) of the window's width and height.
    rt::Point fractionToStage(double fx, double fy) const {
        return toStage(fx * windowWidth, fy * windowHeight);
    }
};

} // namespace frontend
