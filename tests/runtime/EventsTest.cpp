// Subscriptions: order, dedupe, changes during a dispatch, the global tick, lifetimes.
#include "RuntimeFixture.h"

#include "runtime/Timer.h"

namespace rt::test {
namespace {

// An owner with member handlers, as the app writes them.
class Listener : public Object {
public:
    // The log is kept by reference and must outlive the listener, so the tests declare it first.
    // The three handlers write different suffixes to show which one was called.
    explicit Listener(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void onEvent(Event&) { log_(name_); }
    void onTouch(TouchEvent&) { log_(name_ + ":touch"); }
    void onKey(KeyEvent&) { log_(name_ + ":key"); }

private:
    Log& log_;
    std::string name_;
};

using EventsTest = RuntimeTest;

// A subscription is identified by event type, owner and method together. Subscribing b a second
// time keeps its first place, hence "b a"; only after a real unsubscribe does it move behind a.
TEST_F(EventsTest, HandlersRunInSubscriptionOrderAndASecondSubscriptionAddsNothing) {
    Log log;
    auto source = std::make_shared<EventSource>();
    auto a = std::make_shared<Listener>(log, "a");
    auto b = std::make_shared<Listener>(log, "b");
    source->subscribe(EventType::Complete, b.get(), &Listener::onEvent);
    source->subscribe(EventType::Complete, a.get(), &Listener::onEvent);
    source->subscribe(EventType::Complete, b.get(), &Listener::onEvent);     // again: nothing
    source->unsubscribe(EventType::Deactivate, a.get(), &Listener::onEvent); // absent: nothing
    Event e;
    e.type = EventType::Complete;
    source->dispatch(e);
    EXPECT_EQ(log.joined(), "b a");
    EXPECT_TRUE(source->isSubscribed(EventType::Complete, a.get(), &Listener::onEvent));
    EXPECT_FALSE(source->isSubscribed(EventType::Deactivate, a.get(), &Listener::onEvent));
    source->unsubscribe(EventType::Complete, b.get(), &Listener::onEvent);
    source->subscribe(EventType::Complete, b.get(), &Listener::onEvent);
    log.entries.clear();
    source->dispatch(e);
    EXPECT_EQ(log.joined(), "a b") << "a handler subscribed again goes to the end of the list";
}

// The dispatch works on the subscribers present when it began, minus those removed since. In the
// first round second is gone before its turn and late is not yet due. In the second round first
// tries to add late again, which changes nothing because the key is taken.
TEST_F(EventsTest, DuringADispatchRemovedHandlersAreSkippedAndAddedOnesWait) {
    Log log;
    auto source = std::make_shared<EventSource>();
    int first = 0, second = 0, third = 0, late = 0;
    listen(*source, EventType::Complete, &first, [&](Event&) {
        log("first");
        // A keyed subscription is found by the address given to listen, with the other half of the
        // key left empty. The int's value plays no part.
        source->unsubscribeKeyed(EventType::Complete, {&second, {}});
        listen(*source, EventType::Complete, &late, [&](Event&) { log("late"); });
    });
    listen(*source, EventType::Complete, &second, [&](Event&) { log("second"); });
    listen(*source, EventType::Complete, &third, [&](Event&) {
        log("third");
        source->unsubscribeKeyed(EventType::Complete, {&third, {}}); // itself, while running
    });
    Event e;
    e.type = EventType::Complete;
    source->dispatch(e);
    EXPECT_EQ(log.joined(), "first third");
    log.entries.clear();
    source->dispatch(e);
    EXPECT_EQ(log.joined(), "first late") << "second was removed, third removed itself";
}

// A handler may take the event class that belongs to the type, or the general Event, which fits
// here for both EnterFrame and TouchMove. A touch type with a pointer handler, or the reverse, is
// refused.
TEST_F(EventsTest, HandlerClassMustFitTheEventType) {
    struct Case {
        EventType type;
        // A reference, because type_info cannot be copied. The objects typeid refers to live until
        // the program ends, so the table may hold them.
        const std::type_info& cls;
        bool fits;
    };
    const Case cases[] = {
        {EventType::TouchBegin, typeid(TouchEvent), true},
        {EventType::TouchTap, typeid(PointerEvent), false},
        {EventType::Click, typeid(PointerEvent), true},
        {EventType::MouseDown, typeid(TouchEvent), false},
        {EventType::KeyDown, typeid(KeyEvent), true},
        {EventType::Accelerometer, typeid(AccelerometerEvent), true},
        {EventType::TimerComplete, typeid(TouchEvent), false},
        {EventType::EnterFrame, typeid(Event), true},
        {EventType::TouchMove, typeid(Event), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handlerAccepts(c.type, c.cls), c.fits)
            << eventTypeName(c.type) << " with " << c.cls.name();
    Log log;
    auto l = std::make_shared<Listener>(log, "l");
    EventSource source;
    // The mismatch is reported when subscribing, before any event could reach the handler as the
    // wrong class.
    EXPECT_THROW(source.subscribe(EventType::Click, l.get(), &Listener::onTouch), std::logic_error);
    EXPECT_NO_THROW(source.subscribe(EventType::KeyDown, l.get(), &Listener::onKey));
}

// Ticks go out in subscription order and not in tree order, and each of the two frames logs the
// same three names. The handler logging "twice" is not added, because root already has a tick
// subscription under the key c.
TEST_F(EventsTest, TickReachesEverySubscriberInOrderOnTheStageOrNot) {
    SceneBuilder s;
    s.symbol("root", 2).autoplay = false;
    s.symbol("page");
    // The page is placed on frame 1 only, and root does not autoplay, so the jump to frame 2 below
    // is what takes it off the stage.
    s.place("root", "page", "page", 1, 1);
    start(s);
    Log log;
    auto offStage = runtime->createClip("page");
    int a = 0, b = 0, c = 0;
    listen(clip("page"), EventType::EnterFrame, &a, [&](Event& e) {
        log(e.currentTarget && e.currentTarget->name() == "page" ? "page" : "?");
    });
    listen(*offStage, EventType::EnterFrame, &b, [&](Event&) { log("offstage"); });
    listen(root(), EventType::EnterFrame, &c, [&](Event&) { log("root"); });
    listen(root(), EventType::EnterFrame, &c, [&](Event&) { log("twice"); }); // same key
    std::weak_ptr<Object> page = clip("page").weak_from_this();
    root().gotoAndStop(2); // the page leaves the stage
    EXPECT_FALSE(page.expired()) << "its tick subscription keeps the page alive";
    // Drops the test's own reference, so the off-stage clip can only go on ticking if its
    // subscription holds it.
    offStage.reset();
    frames(2);
    EXPECT_EQ(log.joined(), "page offstage root page offstage root");
}

// In the first tick a removes b before its turn, and c, just added, has to wait, so only a is
// logged. The second tick logs a and c. Repeating both changes in that tick has no further effect.
TEST_F(EventsTest, TickChangesDuringATickFollowTheDispatchRules) {
    SceneBuilder s;
    s.symbol("root");
    start(s);
    Log log;
    int a = 0, b = 0, c = 0;
    listen(root(), EventType::EnterFrame, &a, [&](Event&) {
        log("a");
        root().unsubscribeKeyed(EventType::EnterFrame, {&b, {}});
        listen(root(), EventType::EnterFrame, &c, [&](Event&) { log("c"); });
    });
    listen(root(), EventType::EnterFrame, &b, [&](Event&) { log("b"); });
    frames(2);
    EXPECT_EQ(log.joined(), "a a c");
    EXPECT_FALSE(root().isSubscribedKeyed(EventType::EnterFrame, {&b, {}}));
    EXPECT_TRUE(root().hasSubscribers(EventType::EnterFrame));
}

// The source must take itself off the tick list when it is destroyed. Otherwise the two later
// frames would reach an object that no longer exists.
TEST_F(EventsTest, ASourceThatEndsWhileSubscribedToTheTickLeavesTheTickList) {
    SceneBuilder s;
    s.symbol("root");
    start(s);
    int ticks = 0;
    {
        EventSource local; // not shared: nothing holds it when it goes out of scope
        listen(local, EventType::EnterFrame, &ticks, [&](Event&) { ++ticks; });
        frames(1);
    }
    frames(2);
    EXPECT_EQ(ticks, 1);
}

// Once the inner block ends, the test holds only a weak pointer. The owner is kept by root's tick
// subscription and by the cycle through its timer. Dropping root's subscription alone would not
// free it, so the end of the runtime has to clear the timer's subscriptions too.
TEST_F(EventsTest, SubscriptionsKeepTheirOwnersAliveUntilTheRuntimeEnds) {
    std::weak_ptr<Object> watched;
    {
        SceneBuilder s;
        s.symbol("root");
        start(s);
        // A page-like owner subscribed to its own timer: a cycle owner -> timer -> owner.
        struct Owner : Object {
            std::shared_ptr<Timer> timer = Timer::create(100);
            void onTimer(Event&) {}
        };
        auto owner = std::make_shared<Owner>();
        owner->timer->subscribe(EventType::TimerComplete, owner.get(), &Owner::onTimer);
        root().subscribe(EventType::EnterFrame, owner.get(), &Owner::onTimer);
        watched = owner;
    }
    EXPECT_FALSE(watched.expired()) << "subscriptions hold their owner";
    runtime.reset();
    EXPECT_TRUE(watched.expired()) << "the runtime's end must break the subscription cycle";
}

// The second runtime is tried while the fixture's one is alive, and the fixture's must still be
// the current one for the reset to matter. With none left, current throws instead of returning
// something unusable, so callers that are unsure ask exists first.
TEST_F(EventsTest, RuntimeIsCurrentWhileItLives) {
    EXPECT_TRUE(Runtime::exists());
    EXPECT_EQ(&Runtime::current(), runtime.get());
    EXPECT_THROW(Runtime{options()}, std::logic_error) << "one runtime at a time";
    runtime.reset();
    EXPECT_FALSE(Runtime::exists());
    EXPECT_THROW(Runtime::current(), std::logic_error);
}

} // namespace
} // namespace rt::test
