// A node of the display tree: name, transform, opacity, visibility, children, touch switches.
#pragma once

#include "Events.h"
#include "Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Stage;

// Placeholder art of a frame: a box in the object's own coordinates, with a caption.
struct Box {
    Rect rect;
    std::uint32_t color = 0x808080; // 0xRRGGBB
    std::string caption;
};

class DisplayObject : public EventSource {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) {
        if (name != name_)
            markChanged(); // a box without a caption shows its name
        name_ = std::move(name);
    }

    // Transform relative to the parent: position, then uniform or separate scale about the origin.
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double s) { setScaleX(s), setScaleY(s); }
    double alpha() const { return alpha_; } // values above 1 show fully opaque
    void setAlpha(double v) {
        if (v != alpha_)
            markChanged();
        alpha_ = v;
    }
    bool visible() const { return visible_; }
    void setVisible(bool v) {
        if (v != visible_)
            markChanged();
        visible_ = v;
    }

    // "Takes touches itself" and "children take touches".
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // A mask shows this object only where the mask's content is painted. A mask takes no touches
    // and masks one object at a time: given to another, it leaves the first (whose mask() is
    // then null).
    void setMask(std::shared_ptr<DisplayObject> mask);
    DisplayObject* mask() const { return mask_.get(); }
    bool isMask() const { return maskedBy_ != nullptr; }

    // Tree. Adding a child that has a parent moves it. An index past the last child means the top.
    DisplayObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject& addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject& addChildAt(std::shared_ptr<DisplayObject> child, int index);
    void removeChild(DisplayObject& child);
    void setChildIndex(DisplayObject& child, int index);
    int getChildIndex(const DisplayObject& child) const; // -1 when not a child
    DisplayObject* getChildByName(std::string_view name) const;
    // A dotted path of instance names below this object ("guirlande.noeud1"); nullptr if absent.
    DisplayObject* find(std::string_view path) const;
    bool contains(const DisplayObject& other) const; // this or a descendant
    // The dotted path of instance names from the stage's root clip (the root's own name first);
    // an unnamed object is "#N", N its index in its parent.
    std::string path() const;

    Stage* stage() const; // the stage when on it, else nullptr
    bool onStage() const { return stage() != nullptr; }
    // Shown: its own flag and all its ancestors' flags are set.
    bool shownOnScreen() const;

    // Coordinates.
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Smallest upright rectangle, in `space`'s coordinates (stage when null), holding this
    // object's art and all its descendants' art, shown or hidden. Empty content gives nullopt.
    std::optional<Rect> bounds(const DisplayObject* space = nullptr) const;
    // Bounding-box overlap in stage coordinates, whether or not either is shown.
    bool hitTestObject(const DisplayObject& other) const;
    // Does this object's own art (not its children) cover stage point p?
    virtual bool hitsOwnArt(Point stagePoint) const;

    // Own art: placeholder box of the current frame, if any (a clip's), and the local rectangle
    // of all own content (a clip's box, a shape's circles) used by bounds().
    virtual const Box* art() const { return nullptr; }
    virtual std::optional<Rect> ownBounds() const;
    // Boxes are cached; a class whose ownBounds() changes by other means than the tree, the
    // transform, a clip's frame or a shape's drawing calls this.
    void invalidateBounds();

    // Frame loop bookkeeping: is this a clip that advances on its own (playing, more than one
    // frame), and does its subtree hold any such clip (itself included)?
    bool isAdvancingClip() const { return advancingClip_; }
    bool holdsAdvancingClips() const { return advancingInTree_ > 0; }
    bool holdsAdvancingChildren() const { return advancingInTree_ > (advancingClip_ ? 1 : 0); }

    // Counts the changes to anything a picture of a stage shows: the tree and its order,
    // transforms, opacity, visibility, masks, names, a clip's frame, a shape's drawing, the
    // stage's size. A picture drawn at one count is still right while the count stands. Changes
    // off the stage count too (a spare redraw, never a missed one).
    static std::uint64_t displayGeneration() { return displayGeneration_; }
    // A class whose art() changes by other means than these calls this.
    static void markChanged() { ++displayGeneration_; }

    // Drags. Bounds are in the parent's coordinates and hold the object's origin.
    // A finger's drags end when that finger lifts anywhere, or when the object leaves the stage.
    void startTouchDrag(int touchPointID, bool lockCenter = false,
                        std::optional<Rect> bounds = std::nullopt);
    void stopTouchDrag(int touchPointID);
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt); // pointer
    void stopDrag();

protected:
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}
    // Called by a clip whenever it starts or stops advancing on its own.
    void setAdvancingClip(bool advancing);

private:
    friend class Stage;
    friend class TimelineBuilder;
    void setParent(DisplayObject* parent);
    // Runs the stage hooks over a subtree that joined or left the stage.
    static void notifyStage(DisplayObject& object, bool added);
    // What joining and leaving this object do to a child, but for its slot in children_.
    void joined(DisplayObject& child, bool wasOnStage);
    void left(DisplayObject& child, bool wasOnStage);
    // Batches for timelines, which add and remove many children at once: adopt() and release()
    // do all that addChildAt() and removeChild() do but move the other children's slots;
    // placeAdopted() and dropReleased() then settle every slot in one pass. Between the two only
    // the runtime may run, never code that could read this object's children.
    struct Adopted {
        int slot = 0; // goes just below the child at this index now (numChildren(): the top)
        std::shared_ptr<DisplayObject> child;
    };
    void reserveChildren(std::size_t more) { children_.reserve(children_.size() + more); }
    void adopt(const std::shared_ptr<DisplayObject>& child); // a child without a parent
    // `adopted` sorted by slot, equal slots bottom first; room reserved beforehand.
    void placeAdopted(std::vector<Adopted>& adopted) noexcept;
    void release(DisplayObject& child); // one of its children
    void dropReleased() noexcept;
    // Sets every child's indexInParent_.
    void renumberChildren() const;

    static std::uint64_t displayGeneration_;
    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
    bool visible_ = true, mouseEnabled_ = true, mouseChildren_ = true;
    // Own art and all descendants' in this object's coordinates; a dirty object's ancestors
    // are all dirty.
    std::optional<Rect> contentBounds() const;
    // bounds() in stage coordinates, cached; null for empty content.
    const Rect* stageBox() const;
    mutable bool contentDirty_ = true;
    mutable bool hasContent_ = false; // the content is not empty: contentCache_ holds its box
    // The box in stage coordinates (of the top of its tree when off the stage) is current.
    // A placement-stale object's descendants are all stale, and its box is never current.
    mutable bool stageBoxValid_ = false;
    mutable bool placementStale_ = true;
    bool advancingClip_ = false;
    int advancingInTree_ = 0; // advancing clips in this subtree, itself included
    mutable Rect contentCache_;
    // Allocated at the first stage-space query: most objects are never asked.
    mutable std::unique_ptr<Rect> stageBox_;
    // The transform of this object or of an ancestor, or its place in the tree, changed.
    void invalidatePlacement();
    void setTransform(double x, double y, double scaleX, double scaleY);
    // Adds `delta` advancing clips to this object and its ancestors.
    void countAdvancing(int delta);
    DisplayObject* parent_ = nullptr;
    // Its index in the parent's children when last numbered: checked before use, renumbered
    // when stale, so that finding a child costs nothing while its siblings below stay put.
    mutable int indexInParent_ = -1;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskedBy_ = nullptr;
};

} // namespace rt
