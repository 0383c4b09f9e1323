// The release test and acceptance of draggables on one target.
#include "pages/ReleaseDrops.h"

#include "pages/DropTest.h"

namespace pages {

void ReleaseDrops::subscribe(rt::Clip& page, const rt::DisplayObject& target,
                             const DragStyle& style, CatalogueSound placeSound,
                             std::initializer_list<Item> items) {
    // The release handler reads these two fields when a finger lifts, so a second call changes the
    // target and sound of earlier items too.
    target_ = &target;
    placeSound_ = placeSound;
    for (const auto& item : items) {
        // The handlers keep references to both new elements; a deque leaves them valid as later
        // items are appended, where a growing vector would move them.
        auto& draggable = draggables_.emplace_back(page, page.child(item.object), style);
        const Placed& placed = placed_.emplace_back(
            Placed{item.twin.empty() ? nullptr : &page.child(item.twin), item.flag});
        draggable.subscribePickUp();
        draggable.subscribePutDown(
            [this, &draggable, &placed](rt::TouchEvent&) { release(draggable, placed); });
    }
}

void ReleaseDrops::release(Draggable& draggable, const Placed& placed) {
    if (!dropTest(draggable.object(), *target_))
        return;
    Acceptance acceptance;
    acceptance.withPlaceSound(placeSound_);
    if (placed.twin)
        acceptance.withTwin(*placed.twin);
    if (placed.flag)
        acceptance.withFlag(*placed.flag);
    acceptDrop(draggable.object(), acceptance);
    // Only an accepted item loses its pick-up; its put-down handler stays subscribed.
    draggable.unsubscribePickUp();
}

} // namespace pages
