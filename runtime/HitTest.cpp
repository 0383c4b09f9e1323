// Which object a touch lands on, and whether two objects' boxes overlap.
#include "RuntimeState.h"
#include "Stage.h"

namespace rt {

namespace {

// Does any shown, non-mask content of `o` (itself or below) cover the point?
bool coversPoint(const DisplayObject& o, Point stagePoint) {
    if (!o.visible() || o.isMask())
        return false;
    for (auto it = o.children().rbegin(); it != o.children().rend(); ++it)
        if (coversPoint(**it, stagePoint))
            return true;
    return o.hitsOwnArt(stagePoint);
}

// The deepest touchable object under the point within `o`, children top first.
DisplayObject* findTarget(DisplayObject& o, Point stagePoint) {
    if (!o.visible() || o.isMask())
        return nullptr;
    if (!o.mouseChildren()) {
        // Its children's art counts as its own; the children themselves are never targets.
        return o.mouseEnabled() && coversPoint(o, stagePoint) ? &o : nullptr;
    }
    for (auto it = o.children().rbegin(); it != o.children().rend(); ++it)
        if (DisplayObject* t = findTarget(**it, stagePoint))
            return t;
    if (o.mouseEnabled() && o.hitsOwnArt(stagePoint))
        return &o;
    return nullptr;
}

} // namespace

DisplayObject* hitTarget(Stage& stage, Point stagePoint) {
    DisplayObject* t = findTarget(stage, stagePoint);
    return t ? t : &stage;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    const Rect* a = stageBox();
    const Rect* b = other.stageBox();
    return a && b && a->overlaps(*b);
}

} // namespace rt
