// Objects that follow a finger or the pointer, held inside optional bounds.
#include "RuntimeState.h"

#include <algorithm>

namespace rt {

namespace {

// std::clamp needs its low limit not above the high one, so a negative width or height collapses
// to the rectangle's x or y.
Point clampInto(Point p, const std::optional<Rect>& bounds) {
    if (!bounds)
        return p;
    return {std::clamp(p.x, bounds->x, std::max(bounds->x, bounds->right())),
            std::clamp(p.y, bounds->y, std::max(bounds->y, bounds->bottom()))};
}

// The pointer is handled as one more finger with a reserved id. A finger that is not down gives
// nullopt.
std::optional<Point> fingerPosition(Runtime& runtime, int touchPointID) {
    if (touchPointID == pointerDragId)
        return runtime.pointerPosition();
    for (const auto& f : runtime.state()->fingers)
        if (f.id == touchPointID)
            return f.position;
    return std::nullopt;
}

Point inParent(const DisplayObject& o, Point stagePoint) {
    return o.parent() ? o.parent()->globalToLocal(stagePoint) : stagePoint;
}

void beginDrag(DisplayObject& o, int id, bool lockCenter, std::optional<Rect> bounds) {
    if (!Runtime::exists())
        return;
    Runtime& runtime = Runtime::current();
    auto& drags = runtime.state()->drags;
    // One drag per object: starting again restarts from where the finger is now.
    std::erase_if(drags, [&](const Drag& d) { return d.object.lock().get() == &o; });
    // A finger id that is not down falls back to the pointer's position.
    Point finger = inParent(o, fingerPosition(runtime, id).value_or(runtime.pointerPosition()));
    Drag d;
    // The object must be owned by a shared pointer, or shared_from_this() throws.
    d.object = std::static_pointer_cast<DisplayObject>(o.shared_from_this());
    d.touchPointID = id;
    d.bounds = bounds;
    if (lockCenter) {
        Point p = clampInto(finger, bounds);
        o.setPosition(p.x, p.y);
    } else {
        // Keeps the grip point: an object at 100 grabbed at 130 stores -30, so a finger at 150
        // puts it at 120. Bounds first apply at the next move.
        d.offset = {o.x() - finger.x, o.y() - finger.y};
    }
    drags.push_back(std::move(d));
}

// Both must match, so a finger cannot end a drag that another finger holds on the same object.
void endDrag(DisplayObject& o, int id) {
    if (!Runtime::exists())
        return;
    std::erase_if(Runtime::current().state()->drags, [&](const Drag& d) {
        return d.touchPointID == id && d.object.lock().get() == &o;
    });
}

} // namespace

void DisplayObject::startTouchDrag(int touchPointID, bool lockCenter, std::optional<Rect> bounds) {
    beginDrag(*this, touchPointID, lockCenter, bounds);
}

void DisplayObject::stopTouchDrag(int touchPointID) {
    endDrag(*this, touchPointID);
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    beginDrag(*this, pointerDragId, lockCenter, bounds);
}

void DisplayObject::stopDrag() {
    endDrag(*this, pointerDragId);
}

void followDrags(Runtime& runtime, int touchPointID, Point stagePoint) {
    // Has to come first: it removes entries whose object is gone, so lock() below never gives
    // null.
    dropDragsOffStage(runtime);
    for (const auto& d : runtime.state()->drags) {
        if (d.touchPointID != touchPointID)
            continue;
        auto o = d.object.lock();
        Point finger = inParent(*o, stagePoint);
        // The offset is added before clamping and never altered by it, so an object held at an
        // edge regains its grip when the finger returns. With offset -30 and a right edge of 100,
        // a finger at 150 gives 100, and at 120 gives 90.
        Point p = clampInto({finger.x + d.offset.x, finger.y + d.offset.y}, d.bounds);
        o->setPosition(p.x, p.y);
    }
}

void endDrags(Runtime& runtime, int touchPointID) {
    std::erase_if(runtime.state()->drags,
                  [&](const Drag& d) { return d.touchPointID == touchPointID; });
}

// A drag does not own its object, so an expired reference is dropped just like an object that left
// the stage.
void dropDragsOffStage(Runtime& runtime) {
    std::erase_if(runtime.state()->drags, [](const Drag& d) {
        auto o = d.object.lock();
        return !o || !o->onStage();
    });
}

} // namespace rt
