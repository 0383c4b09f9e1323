// Draggables delivered by a release test on one target: each is picked up with the page's drag
// style and, let go over the target, accepted with its twin and flag and unhooked from pick-up.
#pragma once

#include "pages/CatalogueSound.h"
#include "pages/FingerDrag.h"

#include "runtime/Clip.h"
#include "runtime/DisplayObject.h"

#include <deque>
#include <initializer_list>
#include <string_view>

namespace pages {

class ReleaseDrops {
public:
    struct Item {
        std::string_view object;    // instance path below the page
        std::string_view twin = {}; // its placed twin, if it has one
        bool* flag = nullptr;       // set at acceptance
    };

    // Subscribes each item's finger down and finger up, in the given order. A miss leaves the
    // item where it was let go, at scale 1, ready to be picked up again.
    void subscribe(rt::Clip& page, const rt::DisplayObject& target, const DragStyle& style,
                   CatalogueSound placeSound, std::initializer_list<Item> items);

    int size() const { return static_cast<int>(draggables_.size()); }
    Draggable& operator[](int index) { return draggables_[index]; }

private:
    struct Placed {
        rt::DisplayObject* twin;
        bool* flag;
    };
    void release(Draggable& draggable, const Placed& placed);

    const rt::DisplayObject* target_ = nullptr;
    CatalogueSound placeSound_;
    std::deque<Draggable> draggables_;
    std::deque<Placed> placed_;
};

} // namespace pages
