// Filled circles drawn by code, their box and their hit area.
#include "Shape.h"

#include <algorithm>

namespace rt {

// Every call starts a new entry in fills_, even when an earlier fill is still open; later circles
// go to the newest entry.
void Graphics::beginFill(std::uint32_t color, double alpha) {
    fills_.push_back({color, alpha, {}});
    if (owner_)
        owner_->invalidateBounds();
    DisplayObject::markChanged();
    open_ = true;
}

void Graphics::drawCircle(double x, double y, double radius) {
    // Outside a fill nothing is painted, as with a pen that has no ink.
    if (!open_ || radius <= 0)
        return;
    // back() is valid here: open_ is only true after beginFill has pushed an entry, and clear()
    // resets both together.
    fills_.back().circles.push_back({x, y, radius});
    if (owner_)
        owner_->invalidateBounds();
    DisplayObject::markChanged();
}

void Graphics::endFill() {
    open_ = false;
}

void Graphics::clear() {
    if (!fills_.empty())
        DisplayObject::markChanged();
    fills_.clear();
    open_ = false;
    if (owner_)
        owner_->invalidateBounds();
}

// Stays empty while no circle is drawn, even if a fill was begun. Circles at (0,0) radius 10 and
// (20,0) radius 5 give x -10, y -10, width 35, height 20.
std::optional<Rect> Graphics::bounds() const {
    std::optional<Rect> out;
    for (const auto& f : fills_)
        for (const auto& c : f.circles) {
            Rect r{c.x - c.radius, c.y - c.radius, 2 * c.radius, 2 * c.radius};
            if (!out) {
                out = r;
                continue;
            }
            double x0 = std::min(out->x, r.x), y0 = std::min(out->y, r.y);
            double x1 = std::max(out->right(), r.right()), y1 = std::max(out->bottom(), r.bottom());
            out = Rect{x0, y0, x1 - x0, y1 - y0};
        }
    return out;
}

Shape::Shape() {
    graphics_.owner_ = this;
}

std::shared_ptr<Shape> Shape::create() {
    return std::make_shared<Shape>();
}

std::optional<Rect> Shape::ownBounds() const {
    return graphics_.bounds();
}

// Compares squared distances, and the edge itself misses: with radius 5, an offset of (3,4) gives
// 25 < 25, no hit. Colour and alpha play no part.
bool Shape::hitsOwnArt(Point stagePoint) const {
    Point p = globalToLocal(stagePoint);
    for (const auto& f : graphics_.fills())
        for (const auto& c : f.circles) {
            double dx = p.x - c.x, dy = p.y - c.y;
            if (dx * dx + dy * dy < c.radius * c.radius)
                return true;
        }
    return false;
}

} // namespace rt
