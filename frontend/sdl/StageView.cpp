// Stage placement in the window for each scale mode, and its inverse for input.
#include "StageView.h"

namespace frontend {

rt::Rect StageView::destination() const {
    if (mode == rt::ScaleMode::ExactFit)
        return {0, 0, static_cast<double>(windowWidth), static_cast<double>(windowHeight)};
    return {(windowWidth - stageWidth) / 2, (windowHeight - stageHeight) / 2, stageWidth,
            stageHeight};
}

rt::Point StageView::toStage(double windowX, double windowY) const {
    rt::Rect d = destination();
    // A window shrunk to nothing maps every point to the stage's corner rather than dividing
    // by zero.
    double sx = d.width > 0 ? stageWidth / d.width : 0;
    double sy = d.height > 0 ? stageHeight / d.height : 0;
    return {(windowX - d.x) * sx, (windowY - d.y) * sy};
}

} // namespace frontend
