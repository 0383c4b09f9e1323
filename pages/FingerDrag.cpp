// The pick-up and put-down steps of the finger drag.
#include "pages/FingerDrag.h"

#include "pages/Listen.h"

#include <algorithm>

namespace pages {

namespace {

rt::DisplayObject* scaleTargetOf(rt::Clip& object, const rt::TouchEvent& e, ScaleTarget target) {
    // A touch whose target is null or lies outside the draggable falls back to the draggable
    // itself, so the caller gets a clip to scale in either case.
    if (target == ScaleTarget::touchedClip && e.target && object.contains(*e.target))
        return e.target;
    return &object;
}

} // namespace

Draggable::Draggable(rt::Clip& page, rt::Clip& object, DragStyle style)
    : page_(&page), object_(&object), style_(std::move(style)) {}

void Draggable::pickUp(rt::TouchEvent& e) {
    if (style_.depth) {
        if (auto* parent = object_->parent()) {
            // A page with fewer children than the depth puts the object on top.
            const int top = parent->numChildren() - 1;
            // With 5 children the top index is 4, so a depth of 9 becomes 4 and a depth of 2 stays
            // 2.
            parent->setChildIndex(*object_, std::clamp(*style_.depth, 0, top));
        }
    }
    object_->startTouchDrag(e.touchPointID, false, style_.bounds);
    if (style_.heldScale)
        scaleTargetOf(*object_, e, style_.scaleTarget)->setScale(*style_.heldScale);
    switch (style_.pose) {
    case HeldPose::heldFrame:
        object_->gotoAndStop(2);
        break;
    case HeldPose::heldAnimationKept:
    case HeldPose::heldAnimationUndone:
        object_->gotoAndPlay(2);
        break;
    case HeldPose::pausedAnimation:
        object_->stop();
        break;
    case HeldPose::none:
        break;
    }
    if (style_.pickUpSound)
        style_.pickUpSound->start();
}

void Draggable::putDown(rt::TouchEvent& e) {
    object_->stopTouchDrag(e.touchPointID);
    // Put-down writes 1 rather than restoring an earlier value, so a held scale suits only clips
    // that rest at scale 1.
    if (style_.heldScale)
        scaleTargetOf(*object_, e, style_.scaleTarget)->setScale(1);
    switch (style_.pose) {
    case HeldPose::heldFrame:
    case HeldPose::heldAnimationUndone:
        object_->gotoAndStop(1);
        break;
    // Playback starts even if the animation was already stopped before the pick-up, since no
    // earlier state is recorded.
    case HeldPose::pausedAnimation:
        object_->play();
        break;
    case HeldPose::heldAnimationKept:
    case HeldPose::none:
        break;
    }
}

// The extra is replaced even when the handler is already subscribed. The listener holds this
// draggable by raw pointer, so it must stay alive and at the same address while subscribed.
void Draggable::subscribePickUp(Extra afterPickUp) {
    afterPickUp_ = std::move(afterPickUp);
    listen(*object_, rt::EventType::TouchBegin, *page_, this, &Draggable::onFingerDown);
}

void Draggable::unsubscribePickUp() {
    unlisten(*object_, rt::EventType::TouchBegin, this, &Draggable::onFingerDown);
}

bool Draggable::pickUpSubscribed() const {
    return listening(*object_, rt::EventType::TouchBegin, this, &Draggable::onFingerDown);
}

void Draggable::subscribePutDown(Extra afterPutDown) {
    afterPutDown_ = std::move(afterPutDown);
    listen(*object_, rt::EventType::TouchEnd, *page_, this, &Draggable::onFingerUp);
}

void Draggable::unsubscribePutDown() {
    unlisten(*object_, rt::EventType::TouchEnd, this, &Draggable::onFingerUp);
}

void Draggable::onFingerDown(rt::TouchEvent& e) {
    pickUp(e);
    if (afterPickUp_)
        afterPickUp_(e);
}

void Draggable::onFingerUp(rt::TouchEvent& e) {
    // Put-down runs first so that a release test in the extra measures the object at scale 1: a
    // box 100 wide held at 1.2 would otherwise be tested as 120 wide.
    putDown(e);
    if (afterPutDown_)
        afterPutDown_(e);
}

} // namespace pages
