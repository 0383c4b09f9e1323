// The display tree: children, names and paths, stage membership, coordinates and bounds.
#include "DisplayObject.h"

#include "Stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

namespace {

// Translate and scale, no rotation: x' = sx * x + tx.
struct Affine {
    // The defaults are the identity, so toStage() can start from an empty Affine and compose onto
    // it.
    double sx = 1, sy = 1, tx = 0, ty = 0;
    Point apply(Point p) const { return {sx * p.x + tx, sy * p.y + ty}; }
    // this after inner
    Affine then(const Affine& outer) const {
        // The inner map runs first: scale 2, offset 10 inside scale 3, offset 5 gives scale 6,
        // offset 3 * 10 + 5 = 35, so 1 goes to 12 and then to 41.
        return {outer.sx * sx, outer.sy * sy, outer.sx * tx + outer.tx, outer.sy * ty + outer.ty};
    }
};

Affine localOf(const DisplayObject& o) {
    return {o.scaleX(), o.scaleY(), o.x(), o.y()};
}

Affine toStage(const DisplayObject& o) {
    // Composes from the object outward, the top's own transform last. Off the stage this gives the
    // coordinates around the top of the detached tree.
    Affine a;
    for (const DisplayObject* p = &o; p; p = p->parent())
        a = a.then(localOf(*p));
    return a;
}

Rect mapRect(const Affine& a, const Rect& r) {
    // A negative scale swaps the corners, so they are sorted again: x 10, width 20 under scale -1
    // maps to -10 and -30, giving x -30, width 20.
    Point p1 = a.apply({r.x, r.y});
    Point p2 = a.apply({r.right(), r.bottom()});
    double x0 = std::min(p1.x, p2.x), x1 = std::max(p1.x, p2.x);
    double y0 = std::min(p1.y, p2.y), y1 = std::max(p1.y, p2.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

void unite(std::optional<Rect>& into, const Rect& r) {
    // An empty box adds nothing: the first rectangle is taken as it is, not stretched to reach the
    // origin.
    if (!into) {
        into = r;
        return;
    }
    double x0 = std::min(into->x, r.x), y0 = std::min(into->y, r.y);
    double x1 = std::max(into->right(), r.right()), y1 = std::max(into->bottom(), r.bottom());
    into = Rect{x0, y0, x1 - x0, y1 - y0};
}

} // namespace

std::uint64_t DisplayObject::displayGeneration_ = 0;

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Children are shared and may outlive this object, so their raw parent pointers are cleared
    // and their stage boxes, computed through this transform, are dropped.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->invalidatePlacement();
    }
    // Only this direction needs care: a masked object owns its mask, so a mask cannot be destroyed
    // while its maskedBy_ is set.
    if (mask_) {
        mask_->maskedBy_ = nullptr;
        markChanged(); // the mask is drawn from now on
    }
}

void DisplayObject::setX(double v) {
    setTransform(v, y_, scaleX_, scaleY_);
}
void DisplayObject::setY(double v) {
    setTransform(x_, v, scaleX_, scaleY_);
}
void DisplayObject::setPosition(double x, double y) {
    setTransform(x, y, scaleX_, scaleY_);
}
void DisplayObject::setScaleX(double v) {
    setTransform(x_, y_, v, scaleY_);
}
void DisplayObject::setScaleY(double v) {
    setTransform(x_, y_, scaleX_, v);
}

// A transform change shows in the picture, moves this object's box and those below it on the
// stage, and moves its box within its parent's content. Setting what is there changes nothing
// (the values are still stored: -0 and 0 compare equal but print apart).
void DisplayObject::setTransform(double x, double y, double scaleX, double scaleY) {
    const bool same = x == x_ && y == y_ && scaleX == scaleX_ && scaleY == scaleY_;
    x_ = x, y_ = y, scaleX_ = scaleX, scaleY_ = scaleY;
    if (same)
        return;
    markChanged();
    // This object's contentDirty_ stays as it is, because its content box is in its own
    // coordinates; only the parent's content sees the move.
    invalidatePlacement();
    if (parent_)
        parent_->invalidateBounds();
}

void DisplayObject::invalidateBounds() {
    // Stopping at the first dirty object relies on its ancestors being dirty too, and makes
    // repeated changes cheap. A dirty object's stage box is already invalid.
    for (DisplayObject* p = this; p && !p->contentDirty_; p = p->parent_) {
        p->contentDirty_ = true;
        p->stageBoxValid_ = false;
    }
}

void DisplayObject::invalidatePlacement() {
    if (placementStale_)
        return; // and so are all its descendants
    placementStale_ = true;
    stageBoxValid_ = false;
    for (auto& c : children_)
        c->invalidatePlacement();
}

std::optional<Rect> DisplayObject::contentBounds() const {
    // hasContent_ tells a cached empty result from a cached box; contentCache_ means nothing
    // without it.
    if (!contentDirty_)
        return hasContent_ ? std::optional<Rect>(contentCache_) : std::nullopt;
    std::optional<Rect> out = ownBounds();
    for (const auto& c : children_)
        if (auto inner = c->contentBounds())
            unite(out, mapRect(localOf(*c), *inner));
    hasContent_ = out.has_value();
    if (out)
        contentCache_ = *out;
    // Cleared only after every child has been computed, so a clean object has no dirty descendant
    // and the early stop in invalidateBounds() stays right.
    contentDirty_ = false;
    return out;
}

// Content and placement are cached apart: moving an ancestor recomputes only the mapping to the
// stage, not the content box. The walk that clears placementStale_ may stop at the first object
// not stale, since a stale ancestor would have made that one stale too.
const Rect* DisplayObject::stageBox() const {
    if (stageBoxValid_)
        return hasContent_ ? stageBox_.get() : nullptr;
    if (auto content = contentBounds()) {
        if (!stageBox_)
            stageBox_ = std::make_unique<Rect>();
        *stageBox_ = mapRect(toStage(*this), *content);
    }
    // The chain up to the top has been read: a later change anywhere on it must reach this box.
    for (const DisplayObject* p = this; p && p->placementStale_; p = p->parent_)
        p->placementStale_ = false;
    stageBoxValid_ = true;
    return hasContent_ ? stageBox_.get() : nullptr;
}

void DisplayObject::setAdvancingClip(bool advancing) {
    // Without this test, reporting the same state twice would count one clip twice in all its
    // ancestors.
    if (advancing == advancingClip_)
        return;
    advancingClip_ = advancing;
    countAdvancing(advancing ? 1 : -1);
}

void DisplayObject::countAdvancing(int delta) {
    for (DisplayObject* p = this; p; p = p->parent_)
        p->advancingInTree_ += delta;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask == mask_)
        return;
    // The order keeps mask_ and maskedBy_ paired: the old mask is let go, the new one is taken
    // from the object it masked, then both ends are linked. A null mask just unmasks.
    markChanged();
    if (mask_)
        mask_->maskedBy_ = nullptr;
    // A mask masks one object: given to this one, it leaves the one it masked.
    if (mask && mask->maskedBy_)
        mask->maskedBy_->mask_.reset();
    mask_ = std::move(mask);
    if (mask_)
        mask_->maskedBy_ = this;
}

void DisplayObject::setParent(DisplayObject* parent) {
    // Sets the pointer alone: slots, cached boxes, advancing counts and stage hooks are untouched.
    parent_ = parent;
}

DisplayObject& DisplayObject::addChild(std::shared_ptr<DisplayObject> child) {
    // For an object that is already a child here, the index is clamped to the last slot, so it
    // moves to the top.
    return addChildAt(std::move(child), numChildren());
}

DisplayObject& DisplayObject::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child)
        throw std::invalid_argument("addChildAt: no object given");
    // A cycle would make every walk up parent_ endless.
    if (child.get() == this || child->contains(*this))
        throw std::invalid_argument("addChildAt: an object cannot contain itself");
    // Read before the child is detached, so that a move between two parents on the stage runs no
    // stage hooks.
    const bool wasOnStage = child->onStage();
    if (child->parent_ == this) {
        setChildIndex(*child, index);
        return *child;
    }
    if (auto* old = child->parent_) {
        int at = old->getChildIndex(*child);
        if (at >= 0)
            old->children_.erase(old->children_.begin() + at);
        child->parent_ = nullptr;
        old->invalidateBounds();
        // The whole subtree's count leaves the old ancestors here; joined() adds it to the new
        // ones.
        old->countAdvancing(-child->advancingInTree_);
    }
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    // Siblings above now hold old indices; getChildIndex() notices and renumbers when one is asked
    // for.
    child->indexInParent_ = index;
    joined(*child, wasOnStage);
    return *child;
}

void DisplayObject::joined(DisplayObject& child, bool wasOnStage) {
    // The parent comes first because onStage() below climbs through it. Hooks come last, once
    // boxes and counts are settled, as they run class code.
    child.parent_ = this;
    invalidateBounds();
    child.invalidatePlacement();
    countAdvancing(child.advancingInTree_);
    markChanged();
    const bool nowOnStage = child.onStage();
    if (wasOnStage != nowOnStage)
        notifyStage(child, nowOnStage);
}

void DisplayObject::removeChild(DisplayObject& child) {
    int at = getChildIndex(child);
    if (at < 0)
        return;
    const bool wasOnStage = onStage();
    std::shared_ptr<DisplayObject> hold = children_[at]; // notified before it may be freed
    children_.erase(children_.begin() + at);
    left(*hold, wasOnStage);
}

void DisplayObject::left(DisplayObject& child, bool wasOnStage) {
    // Leaves children_ alone: removeChild() has already erased the slot, while release() leaves it
    // for dropReleased(), which knows it by the cleared parent.
    child.parent_ = nullptr;
    invalidateBounds();
    child.invalidatePlacement();
    countAdvancing(-child.advancingInTree_);
    markChanged();
    if (wasOnStage)
        notifyStage(child, false);
}

void DisplayObject::adopt(const std::shared_ptr<DisplayObject>& child) {
    // No slot holds the child yet, so getChildIndex() answers -1 until placeAdopted() numbers it.
    child->indexInParent_ = -1;
    joined(*child, false);
}

void DisplayObject::placeAdopted(std::vector<Adopted>& adopted) noexcept {
    // From the top down, each slot moves once.
    const int count = numChildren();
    // The method is noexcept, so this must fit the room from reserveChildren(): a failed
    // allocation here would end the program.
    children_.resize(children_.size() + adopted.size());
    int from = count - 1, to = numChildren() - 1;
    for (int k = static_cast<int>(adopted.size()) - 1; k >= 0; --to) {
        // With A B C and X for slot 1, Y for slot 3, the slots fill from the top as Y, C, B, X,
        // giving A X B C Y. The loop ends once the last adopted child is placed, since those below
        // it keep their slots and indices.
        if (from >= adopted[k].slot)
            children_[to] = std::move(children_[from--]);
        else
            children_[to] = std::move(adopted[k--].child);
        children_[to]->indexInParent_ = to;
    }
    adopted.clear();
    invalidateBounds(); // in case a box was read while the slots were unsettled
}

void DisplayObject::release(DisplayObject& child) {
    left(child, onStage()); // its slot holds it until dropReleased()
}

void DisplayObject::dropReleased() noexcept {
    // Keeps the order while closing gaps: of A B C with B released, C moves to slot 1 and the tail
    // after it is erased, which lets go of the released children.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->parent_ != this)
            continue;
        if (kept != i)
            children_[kept] = std::move(children_[i]);
        children_[kept]->indexInParent_ = static_cast<int>(kept);
        ++kept;
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(kept), children_.end());
    // A box read between release() and this call still counted the released children, which were
    // in children_.
    invalidateBounds();
}

void DisplayObject::setChildIndex(DisplayObject& child, int index) {
    int from = getChildIndex(child);
    if (from < 0)
        return;
    // The index is the final position, counted with the child taken out: A moved to 2 in A B C D
    // gives B C A D. Boxes stay valid, as order does not affect a union.
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index)
        return;
    auto hold = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(hold));
    child.indexInParent_ = index;
    markChanged();
}

int DisplayObject::getChildIndex(const DisplayObject& child) const {
    if (child.parent_ != this)
        return -1;
    auto at = [&] {
        int i = child.indexInParent_;
        return i >= 0 && i < numChildren() && children_[i].get() == &child;
    };
    if (!at()) {
        renumberChildren();
        if (!at())
            return -1; // adopted, not yet placed
    }
    return child.indexInParent_;
}

void DisplayObject::renumberChildren() const {
    for (int i = 0; i < numChildren(); ++i)
        children_[i]->indexInParent_ = i;
}

DisplayObject* DisplayObject::getChildByName(std::string_view name) const {
    // Searches from the bottom up, so among children of the same name the lowest is found.
    for (const auto& c : children_)
        if (c->name_ == name)
            return c.get();
    return nullptr;
}

DisplayObject* DisplayObject::find(std::string_view path) const {
    const DisplayObject* at = this;
    while (true) {
        // For "guirlande.noeud1" the dot is at 9: the first nine characters name the child, ten
        // are dropped, and "noeud1" is sought in it. Without a dot, substr() takes all that is
        // left.
        auto dot = path.find('.');
        at = at->getChildByName(path.substr(0, dot));
        if (!at || dot == std::string_view::npos)
            return const_cast<DisplayObject*>(at);
        path.remove_prefix(dot + 1);
    }
}

bool DisplayObject::contains(const DisplayObject& other) const {
    for (const DisplayObject* p = &other; p; p = p->parent_)
        if (p == this)
            return true;
    return false;
}

std::string DisplayObject::path() const {
    std::string out;
    for (const DisplayObject* p = this; p && !dynamic_cast<const Stage*>(p); p = p->parent_) {
        // An unnamed object is "#" and its index in its parent (none when it has no parent),
        // so that no segment is ever empty.
        std::string segment = !p->name_.empty() ? p->name_
                              : p->parent_ ? "#" + std::to_string(p->parent_->getChildIndex(*p))
                                           : "#";
        // Built from the end backwards; the object itself starts the string, so no dot trails.
        out = p == this ? std::move(segment) : segment + "." + out;
    }
    return out;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    // Membership is not stored: it depends on whether the topmost ancestor is a Stage, so a
    // detached tree gives nullptr.
    while (top->parent_)
        top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

bool DisplayObject::shownOnScreen() const {
    // Reads flags only, so an object off the stage can also answer true.
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (!p->visible_)
            return false;
    return true;
}

Point DisplayObject::localToGlobal(Point p) const {
    return toStage(*this).apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    Affine a = toStage(*this);
    // An axis scaled to 0 has no inverse and gives 0. With scale 2 and offset 10, stage 30 gives
    // (30 - 10) / 2 = 10.
    return {a.sx != 0 ? (p.x - a.tx) / a.sx : 0, a.sy != 0 ? (p.y - a.ty) / a.sy : 0};
}

std::optional<Rect> DisplayObject::ownBounds() const {
    if (const Box* b = art())
        return b->rect;
    return std::nullopt;
}

std::optional<Rect> DisplayObject::bounds(const DisplayObject* space) const {
    const Rect* box = stageBox();
    if (!box)
        return std::nullopt;
    if (!space)
        return *box;
    Affine s = toStage(*space);
    if (s.sx == 0 || s.sy == 0)
        return std::nullopt; // a space squashed flat has no upright box of anything
    // Inverts x' = s * x + t as x = x' / s - t / s: scale 2, offset 10 becomes scale 0.5, offset
    // -5, so stage 30 gives 10. With no rotation, the mapped box stays exact.
    Affine inverse{1 / s.sx, 1 / s.sy, -s.tx / s.sx, -s.ty / s.sy};
    return mapRect(inverse, *box);
}

bool DisplayObject::hitsOwnArt(Point stagePoint) const {
    auto own = ownBounds();
    return own && own->contains(globalToLocal(stagePoint));
}

void DisplayObject::notifyStage(DisplayObject& o, bool added) {
    // A hook may drop the last other reference to this object, whose children are still to be
    // visited.
    auto hold = o.weak_from_this().lock();
    if (added)
        o.onAddedToStage();
    else
        o.onRemovedFromStage();
    // Parents are told before children. Hooks may change children_, so the loop uses an index and
    // reads the size afresh; an iterator could dangle.
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        notifyStage(*o.children_[i], added);
}

} // namespace rt
