// A vector shape of filled circles, drawn by code; used as a mask by the tracing pages.
#pragma once

#include "DisplayObject.h"

#include <vector>

namespace rt {

struct Circle {
    double x = 0, y = 0, radius = 0;
};

// One fill: the circles drawn between beginFill and endFill, painted as their union.
struct Fill {
    std::uint32_t color = 0;
    double alpha = 1;
    std::vector<Circle> circles;
};

class Graphics {
public:
    void beginFill(std::uint32_t color, double alpha = 1);
    void drawCircle(double x, double y, double radius);
    void endFill();
    void clear();
    const std::vector<Fill>& fills() const { return fills_; }
    std::optional<Rect> bounds() const; // in the shape's coordinates

private:
    friend class Shape;
    std::vector<Fill> fills_;
    bool open_ = false;
    DisplayObject* owner_ = nullptr; // told when the drawing changes
};

class Shape : public DisplayObject {
public:
    Shape();
    static std::shared_ptr<Shape> create();
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    bool hitsOwnArt(Point stagePoint) const override;
    std::optional<Rect> ownBounds() const override; // the circles' box

private:
    Graphics graphics_;
};

} // namespace rt
