// Drop tests, hover tests, drop acceptance and ordered chains.
#include "pages/DropTest.h"

#include "pages/Listen.h"

namespace pages {

bool dropTest(const rt::DisplayObject& object, const rt::DisplayObject& target) {
    return object.hitTestObject(target);
}

// The test keeps references to both objects, so they must outlive it; their boxes are compared
// afresh at each tick.
HoverTest::HoverTest(rt::Clip& page, const rt::DisplayObject& object,
                     const rt::DisplayObject& target, Action onHit, Repeat repeat)
    : HoverTest(
          page, [&object, &target] { return dropTest(object, target); }, std::move(onHit), repeat) {
}

HoverTest::HoverTest(rt::Clip& page, std::function<bool()> hit, Action onHit, Repeat repeat)
    : page_(&page), hit_(std::move(hit)), onHit_(std::move(onHit)), repeat_(repeat) {}

void HoverTest::subscribe() {
    listen(*page_, rt::EventType::EnterFrame, *page_, this, &HoverTest::onTick);
}

void HoverTest::unsubscribe() {
    unlisten(*page_, rt::EventType::EnterFrame, this, &HoverTest::onTick);
}

bool HoverTest::subscribed() const {
    return listening(*page_, rt::EventType::EnterFrame, this, &HoverTest::onTick);
}

void HoverTest::onTick(rt::Event&) {
    if (!hit_())
        return;
    // Unsubscribing comes before the action, so an action that subscribes this test again keeps
    // its new subscription; in the other order it would be dropped at once. With everyFrame the
    // action runs on each frame that hits.
    if (repeat_ == Repeat::once)
        unsubscribe();
    if (onHit_)
        onHit_();
}

void acceptDrop(rt::DisplayObject& object, const Acceptance& acceptance) {
    object.setVisible(false);
    if (acceptance.twin)
        acceptance.twin->setVisible(true);
    if (acceptance.flag)
        *acceptance.flag = true;
    if (acceptance.counter)
        ++*acceptance.counter;
    if (acceptance.placeSound)
        acceptance.placeSound->start();
}

OrderedChain::OrderedChain(std::vector<Draggable*> links, NextLink next)
    : links_(std::move(links)), next_(next) {}

// The extra is stored because linkAccepted hands the same one to each later link. An empty chain
// subscribes nothing.
void OrderedChain::begin(Draggable::Extra afterPickUp) {
    afterPickUp_ = std::move(afterPickUp);
    current_ = 0;
    if (!links_.empty())
        links_.front()->subscribePickUp(afterPickUp_);
}

// The accepted link is not unhooked here. With three links, the first call moves current_ from 0
// to 1 and returns links_[1], the third moves it to 3 and returns null, and further calls return
// null without counting on.
Draggable* OrderedChain::linkAccepted() {
    if (current_ >= static_cast<int>(links_.size()))
        return nullptr;
    ++current_;
    if (current_ >= static_cast<int>(links_.size()))
        return nullptr;
    Draggable* next = links_[current_];
    if (next_ == NextLink::showAndPickUp)
        next->object().setVisible(true);
    next->subscribePickUp(afterPickUp_);
    return next;
}

} // namespace pages
