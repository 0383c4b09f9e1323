// The finger drag: pick-up and put-down steps of a draggable, configured per page with drag
// bounds, drag depth, held scale, held pose and pick-up sound.
#pragma once

#include "pages/CatalogueSound.h"

#include "runtime/Clip.h"
#include "runtime/Events.h"
#include "runtime/Geometry.h"

#include <functional>
#include <optional>

namespace pages {

enum class HeldPose {
    none,
    heldFrame,           // frame 2 while held, frame 1 at put-down
    heldAnimationKept,   // plays from frame 2, never undone
    heldAnimationUndone, // plays from frame 2, frame 1 at put-down
    pausedAnimation,     // its own animation stops while held and plays on at put-down
};

// Which clip the held scale enlarges: the draggable, or the clip the finger touched (the
// draggable or one of its children).
enum class ScaleTarget { draggable, touchedClip };

struct DragStyle {
    std::optional<rt::Rect> bounds; // in page coordinates; holds the object's origin
    std::optional<int> depth;       // index in the page's drawing order, set at every pick-up
    std::optional<double> heldScale;
    ScaleTarget scaleTarget = ScaleTarget::draggable;
    HeldPose pose = HeldPose::none;
    std::optional<CatalogueSound> pickUpSound;

    DragStyle& withBounds(rt::Rect r) { return bounds = r, *this; }
    DragStyle& withDepth(int index) { return depth = index, *this; }
    DragStyle& withHeldScale(double s, ScaleTarget t = ScaleTarget::draggable) {
        return heldScale = s, scaleTarget = t, *this;
    }
    DragStyle& withPose(HeldPose p) { return pose = p, *this; }
    DragStyle& withPickUpSound(CatalogueSound s) { return pickUpSound = s, *this; }
};

class Draggable {
public:
    // Called after the framework's own steps: the page's extras and release tests.
    using Extra = std::function<void(rt::TouchEvent&)>;

    Draggable(rt::Clip& page, rt::Clip& object, DragStyle style);
    Draggable(const Draggable&) = delete;
    Draggable& operator=(const Draggable&) = delete;

    rt::Clip& object() const { return *object_; }
    const DragStyle& style() const { return style_; }

    // Pick-up, on a finger down: depth, drag by that finger keeping its offset (inside the
    // bounds), held scale, held pose, pick-up sound.
    void pickUp(rt::TouchEvent& e);
    // Put-down, on a finger up over the object: end the drag that finger holds, scale back to
    // exactly 1, pose back. The release test follows, in the page's handler.
    void putDown(rt::TouchEvent& e);

    // Finger down and finger up on the object, run by the draggable itself: its steps, then the
    // page's extra. For pages whose handlers come in numbered families (dragboule1 ...).
    void subscribePickUp(Extra afterPickUp = {});
    void unsubscribePickUp();
    bool pickUpSubscribed() const;
    void subscribePutDown(Extra afterPutDown = {});
    void unsubscribePutDown();

private:
    void onFingerDown(rt::TouchEvent& e);
    void onFingerUp(rt::TouchEvent& e);

    rt::Clip* page_;
    rt::Clip* object_;
    DragStyle style_;
    Extra afterPickUp_;
    Extra afterPutDown_;
};

} // namespace pages
