// Points and upright rectangles in some object's coordinates.
#pragma once

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
};

// An upright rectangle; x, y is its top-left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Boxes that only touch at an edge do not overlap.
    bool overlaps(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
};

} // namespace rt
