// The top of the display tree: the main scene's root clip and anything placed above it.
#pragma once

#include "DisplayObject.h"

namespace rt {

enum class ScaleMode { NoScale, ExactFit }; // ExactFit: stretch width and height separately

class Stage : public DisplayObject {
public:
    double stageWidth() const { return width_; } // the scene's logical size
    double stageHeight() const { return height_; }
    int frameRate() const { return frameRate_; }
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode) {
        if (mode != scaleMode_)
            markChanged(); // the window places the picture anew
        scaleMode_ = mode;
    }

private:
    friend class Runtime;
    double width_ = 1280, height_ = 800;
    int frameRate_ = 30;
    ScaleMode scaleMode_ = ScaleMode::NoScale;
};

} // namespace rt
