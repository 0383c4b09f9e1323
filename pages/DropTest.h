// Drop tests: bounding-box overlap made at release or on every frame (hover test), drop
// acceptance with its placed twin and place sound, and ordered chains of draggables.
#pragma once

#include "pages/CatalogueSound.h"
#include "pages/FingerDrag.h"

#include "runtime/Clip.h"
#include "runtime/DisplayObject.h"

#include <functional>
#include <optional>
#include <vector>

namespace pages {

// True when the two boxes overlap, shown or hidden; boxes that only touch at an edge do not.
bool dropTest(const rt::DisplayObject& object, const rt::DisplayObject& target);

// A per-frame drop test of one object against one target, held or not. At the first hit it
// unsubscribes itself (unless it keeps testing) and runs the page's action.
class HoverTest {
public:
    using Action = std::function<void()>;
    enum class Repeat { once, everyFrame };

    HoverTest(rt::Clip& page, const rt::DisplayObject& object, const rt::DisplayObject& target,
              Action onHit, Repeat repeat = Repeat::once);
    // A page's own test made on every frame (several targets in turn, a guard flag), with the
    // same once-only subscription.
    HoverTest(rt::Clip& page, std::function<bool()> hit, Action onHit,
              Repeat repeat = Repeat::once);
    HoverTest(const HoverTest&) = delete;
    HoverTest& operator=(const HoverTest&) = delete;

    void subscribe();
    void unsubscribe();
    bool subscribed() const;

private:
    void onTick(rt::Event& e);

    rt::Clip* page_;
    std::function<bool()> hit_;
    Action onHit_;
    Repeat repeat_;
};

// What a successful drop test does on the pages that collect objects, in this order: hide the
// draggable, show its placed twin, set its flag or add 1 to the counter, start the place sound.
struct Acceptance {
    rt::DisplayObject* twin = nullptr;
    bool* flag = nullptr;
    int* counter = nullptr;
    std::optional<CatalogueSound> placeSound;

    Acceptance& withTwin(rt::DisplayObject& t) { return twin = &t, *this; }
    Acceptance& withFlag(bool& f) { return flag = &f, *this; }
    Acceptance& withCounter(int& c) { return counter = &c, *this; }
    Acceptance& withPlaceSound(CatalogueSound s) { return placeSound = s, *this; }
};
void acceptDrop(rt::DisplayObject& object, const Acceptance& acceptance);

// Draggables accepted in a fixed order: only the first link can be picked up at the start, and
// accepting a link lets the next one be picked up (and shows it, where the page says so).
class OrderedChain {
public:
    enum class NextLink { pickUpOnly, showAndPickUp };

    explicit OrderedChain(std::vector<Draggable*> links, NextLink next = NextLink::pickUpOnly);
    // Subscribes the first link's finger down.
    void begin(Draggable::Extra afterPickUp = {});
    // The current link was accepted: the next one becomes pick-able. Returns it, or null at the
    // end of the chain.
    Draggable* linkAccepted();
    int current() const { return current_; } // index of the link waiting to be accepted

private:
    std::vector<Draggable*> links_;
    NextLink next_;
    Draggable::Extra afterPickUp_;
    int current_ = 0;
};

} // namespace pages
