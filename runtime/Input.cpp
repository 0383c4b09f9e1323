// Touches and the pointer: hit test, bubbling, taps and clicks, the primary finger, drags.
//
// A primary finger's lift dispatches, in this order: TouchEnd, (the finger's drags end),
// TouchTap, MouseUp, Click. A move lets dragged objects follow first, then runs the move
// handlers. Taps and clicks go to the deepest object that both the press and the release hit.
#include "RuntimeState.h"
#include "Stage.h"

#include <algorithm>

namespace rt {

namespace {

using Path = std::vector<std::shared_ptr<DisplayObject>>;

// The hit object and its ancestors up to the stage, fixed before any handler runs.
Path pathAt(Stage& stage, Point p) {
    Path path;
    for (DisplayObject* o = hitTarget(stage, p); o; o = o->parent())
        path.push_back(std::static_pointer_cast<DisplayObject>(o->shared_from_this()));
    return path;
}

// The deepest object of the press's path that the release's path also holds.
Path commonPath(const Path& down, const Path& up) {
    for (std::size_t i = 0; i < down.size(); ++i)
        if (std::find(up.begin(), up.end(), down[i]) != up.end()) {
            auto at = std::find(up.begin(), up.end(), down[i]);
            return Path(at, up.end());
        }
    return {};
}

void bubble(Event& e, const Path& path) {
    if (path.empty())
        return;
    e.target = path.front().get();
    for (const auto& node : path) {
        e.currentTarget = node.get();
        node->dispatch(e);
    }
}

void touchEvent(EventType type, const Path& path, int id, bool primary, Point p) {
    TouchEvent e;
    e.type = type;
    e.touchPointID = id;
    e.isPrimaryTouchPoint = primary;
    e.stageX = p.x;
    e.stageY = p.y;
    bubble(e, path);
}

Finger* fingerOf(Runtime::Impl& state, int id) {
    for (auto& f : state.fingers)
        if (f.id == id)
            return &f;
    return nullptr;
}

} // namespace

void Runtime::dispatchPointer(EventType type, const Path& path, Point p) {
    PointerEvent e;
    e.type = type;
    e.stageX = p.x;
    e.stageY = p.y;
    bubble(e, path);
}

void Runtime::touchDown(int touchPointID, double x, double y) {
    {
        CallGuard guard(*impl_);
        Point p{x, y};
        if (fingerOf(*impl_, touchPointID)) {
            // Its lift was lost and the device reused the id: that finger is gone, with its drags.
            endDrags(*this, touchPointID);
            std::erase_if(impl_->fingers, [&](const Finger& f) { return f.id == touchPointID; });
        }
        const bool primary = impl_->fingers.empty();
        Path path = pathAt(*stage_, p);
        impl_->fingers.push_back({touchPointID, p, primary, path});
        if (primary) {
            pointer_ = p;
            impl_->pointerPressed = true;
            impl_->pointerDownPath = path;
        }
        touchEvent(EventType::TouchBegin, path, touchPointID, primary, p);
        if (primary)
            dispatchPointer(EventType::MouseDown, path, p);
    }
    deliverLater();
}

void Runtime::touchMove(int touchPointID, double x, double y) {
    {
        CallGuard guard(*impl_);
        Finger* f = fingerOf(*impl_, touchPointID);
        if (!f)
            return; // a finger that is not down does not move
        Point p{x, y};
        f->position = p;
        const bool primary = f->primary;
        followDrags(*this, touchPointID, p);
        if (primary) {
            pointer_ = p;
            followDrags(*this, pointerDragId, p);
        }
        Path path = pathAt(*stage_, p);
        touchEvent(EventType::TouchMove, path, touchPointID, primary, p);
        if (primary)
            dispatchPointer(EventType::MouseMove, path, p);
    }
    deliverLater();
}

void Runtime::touchUp(int touchPointID, double x, double y) {
    {
        CallGuard guard(*impl_);
        Finger* f = fingerOf(*impl_, touchPointID);
        if (!f)
            return;
        Point p{x, y};
        f->position = p;
        const bool primary = f->primary;
        Path downPath = std::move(f->downPath);
        followDrags(*this, touchPointID, p);
        if (primary) {
            pointer_ = p;
            followDrags(*this, pointerDragId, p);
        }
        Path path = pathAt(*stage_, p);
        touchEvent(EventType::TouchEnd, path, touchPointID, primary, p);
        endDrags(*this, touchPointID);
        std::erase_if(impl_->fingers, [&](const Finger& g) { return g.id == touchPointID; });
        touchEvent(EventType::TouchTap, commonPath(downPath, path), touchPointID, primary, p);
        if (primary) {
            Path pointerDown = std::move(impl_->pointerDownPath);
            impl_->pointerDownPath.clear();
            impl_->pointerPressed = false;
            dispatchPointer(EventType::MouseUp, path, p);
            dispatchPointer(EventType::Click, commonPath(pointerDown, path), p);
        }
    }
    deliverLater();
}

void Runtime::pointerDown(double x, double y) {
    {
        CallGuard guard(*impl_);
        Point p{x, y};
        pointer_ = p;
        Path path = pathAt(*stage_, p);
        impl_->pointerPressed = true;
        impl_->pointerDownPath = path;
        dispatchPointer(EventType::MouseDown, path, p);
    }
    deliverLater();
}

void Runtime::pointerMove(double x, double y) {
    {
        CallGuard guard(*impl_);
        Point p{x, y};
        pointer_ = p;
        followDrags(*this, pointerDragId, p);
        dispatchPointer(EventType::MouseMove, pathAt(*stage_, p), p);
    }
    deliverLater();
}

void Runtime::pointerUp(double x, double y) {
    {
        CallGuard guard(*impl_);
        Point p{x, y};
        pointer_ = p;
        followDrags(*this, pointerDragId, p);
        Path path = pathAt(*stage_, p);
        const bool pressed = impl_->pointerPressed;
        Path pointerDown = std::move(impl_->pointerDownPath);
        impl_->pointerDownPath.clear();
        impl_->pointerPressed = false;
        dispatchPointer(EventType::MouseUp, path, p);
        if (pressed)
            dispatchPointer(EventType::Click, commonPath(pointerDown, path), p);
    }
    deliverLater();
}

} // namespace rt
