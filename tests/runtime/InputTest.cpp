// Touches and the pointer: hit testing, bubbling, taps and clicks, the primary finger.
#include "RuntimeFixture.h"

#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace rt::test {
namespace {

// Null is checked first because an event may have no display object as its target. The stage is
// recognised by its type, so it reads "stage" in the logs whatever its name is.
std::string nameOf(const DisplayObject* o) {
    if (!o)
        return "none";
    if (dynamic_cast<const Stage*>(o))
        return "stage";
    return o->name();
}

// back: the whole stage; page holds button (100..200) and cover (150..250) above it.
class InputTest : public RuntimeTest {
protected:
    Log log;
    // Only the addresses are used, as subscription keys. They are members so that they last as
    // long as the fixture whose handlers use them.
    int tags[16] = {};

    void SetUp() override {
        RuntimeTest::SetUp();
        SceneBuilder s;
        s.symbol("root");
        s.symbol("back");
        s.box("back", {0, 0, 1280, 800});
        s.symbol("page");
        s.symbol("button");
        s.box("button", {0, 0, 100, 100});
        s.symbol("zone", 2).autoplay = false;
        s.box("zone", {0, 0, 300, 300}, 1, 1); // frame 2 holds nothing
        s.place("root", "back", "back");
        s.place("root", "page", "page");
        s.place("page", "button", "button").x = 100;
        s.place("page", "cover", "button").x = 150;
        // Asking for a symbol name again gives the symbol already made, so these lines edit the
        // two placements. Button then covers 100..200 and cover 150..250 on both axes, and (170,
        // 170) lies in both while (120, 120) lies in button alone.
        s.symbol("page").children.back().y = 150;
        s.symbol("page").children[0].y = 100;
        start(s);
    }
    // Logs "TYPE@currentTarget(target)" for these types on these objects.
    void watch(DisplayObject& o, std::initializer_list<EventType> types) {
        // The counter is shared by all calls, so each watch gets the next address. After 16 the
        // keys repeat, and a repeated key for the same type on the same object would be dropped as
        // a duplicate.
        static int counter = 0;
        for (EventType t : types) {
            const void* tag = &tags[counter++ % 16];
            listen(o, t, tag, [this, t](Event& e) {
                log(std::string(eventTypeName(t)) + "@" + nameOf(e.currentTarget) + "(" +
                    nameOf(e.target) + ")");
            });
        }
    }
    // Reports what a touch at this point hits by listening on the stage, where the event arrives
    // after bubbling with its target unchanged. It gives "none" if no event came.
    std::string targetAt(double x, double y) {
        std::string got = "none";
        int tag = 0;
        listen(runtime->stage(), EventType::TouchBegin, &tag,
               [&](Event& e) { got = nameOf(e.target); });
        runtime->touchDown(1, x, y);
        // The finger is lifted again so that the next call starts with no finger down.
        runtime->touchUp(1, x, y);
        // The handler refers to local variables and uses a local address as its key, so it has to
        // go before the function returns.
        runtime->stage().unsubscribeKeyed(EventType::TouchBegin, {&tag, {}});
        return got;
    }
};

TEST_F(InputTest, HitTestFindsTheTopmostTouchableShownObject) {
    struct Case {
        const char* what;
        double x, y;
        // The fixture comes in as an argument, so the lambdas need no captures and each case can
        // change the scene in its own way.
        std::function<void(InputTest&)> setUp;
        const char* target;
    };
    const Case cases[] = {
        {"plain hit", 120, 120, [](InputTest&) {}, "button"},
        {"topmost of two", 170, 170, [](InputTest&) {}, "cover"},
        {"hidden cover lets the touch through", 170, 170,
         [](InputTest& t) { t.clip("page.cover").setVisible(false); }, "button"},
        {"cover that takes no touches lets it through", 170, 170,
         [](InputTest& t) { t.clip("page.cover").setMouseEnabled(false); }, "button"},
        {"children not touchable: the parent is the target", 120, 120,
         [](InputTest& t) { t.clip("page").setMouseChildren(false); }, "page"},
        {"neither the parent nor its children: what lies beneath", 120, 120,
         [](InputTest& t) {
             t.clip("page").setMouseChildren(false);
             t.clip("page").setMouseEnabled(false);
         },
         "back"},
        {"hidden ancestor", 120, 120, [](InputTest& t) { t.clip("page").setVisible(false); },
         "back"},
        {"parent not touchable itself, its children still are", 120, 120,
         [](InputTest& t) { t.clip("page").setMouseEnabled(false); }, "button"},
        {"nothing under the point: the stage", 120, 120,
         [](InputTest& t) {
             t.clip("page").setVisible(false);
             t.clip("back").setVisible(false);
         },
         "stage"},
    };
    for (const auto& c : cases) {
        // Clears what the case before switched off, so the order of the cases does not matter.
        // These are the objects the cases change; button is left alone by all of them.
        for (const char* path : {"page", "page.cover", "back"}) {
            clip(path).setVisible(true);
            clip(path).setMouseEnabled(true);
            clip(path).setMouseChildren(true);
        }
        c.setUp(*this);
        EXPECT_EQ(targetAt(c.x, c.y), c.target) << c.what;
    }
}

TEST_F(InputTest, EmptyFramesAndMasksTakeNoTouches) {
    auto mask = Shape::create();
    mask->setName("mask");
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(120, 120, 50);
    mask->graphics().endFill();
    // Added last, the mask lies above button, and its circle covers 70..170, so it takes the touch
    // at first. It stays a child of page after setMask, and only its role as a mask lets the touch
    // through to button.
    clip("page").addChild(mask);
    EXPECT_EQ(targetAt(120, 120), "mask") << "a shape's circles take touches";
    clip("page.button").setMask(mask);
    EXPECT_EQ(targetAt(120, 120), "button") << "a mask is never hit";
    auto empty = runtime->createClip("page"); // no art, no children
    empty->setName("empty");
    // The empty clip lies above the page but has no area to hit, so it does not block what is
    // below. The zone added later covers 0..300 and does block it, until its frame is empty.
    root().addChild(empty);
    EXPECT_EQ(targetAt(120, 120), "button");
    auto zone = runtime->createClip("zone");
    zone->setName("zone");
    root().addChild(zone);
    EXPECT_EQ(targetAt(120, 120), "zone");
    zone->gotoAndStop(2);
    EXPECT_EQ(targetAt(120, 120), "button") << "a clip on its empty frame takes no touches";
}

// The button's logging handler is subscribed before the one that removes it, so its line is
// written first. If the path were read from the parents during the bubbling, the log would stop
// after the button.
TEST_F(InputTest, EventsBubbleFromTheTargetToTheStageAlongAPathFixedBeforeHandlersRun) {
    // The empty string stands for root, which has no path of its own below itself.
    for (const char* p : {"page.button", "page", ""})
        watch(*p ? static_cast<DisplayObject&>(clip(p)) : root(), {EventType::TouchBegin});
    watch(runtime->stage(), {EventType::TouchBegin});
    int tag = 0;
    // The first handler takes the button off its page: the page still hears the touch.
    listen(clip("page.button"), EventType::TouchBegin, &tag,
           [&](Event&) { clip("page").removeChild(clip("page.button")); });
    runtime->touchDown(1, 120, 120);
    EXPECT_EQ(log.joined(), "TouchBegin@button(button) TouchBegin@page(button) "
                            "TouchBegin@root(button) TouchBegin@stage(button)");
}

// For each step the touch event comes before its pointer counterpart. At the lift both touch
// events, end and tap, come before MouseUp and Click. The finger's id is 7, so being primary does
// not depend on a particular number.
TEST_F(InputTest, APrimaryFingerDrivesThePointerInTheDocumentedOrder) {
    watch(runtime->stage(),
          {EventType::TouchBegin, EventType::TouchMove, EventType::TouchEnd, EventType::TouchTap,
           EventType::MouseDown, EventType::MouseMove, EventType::MouseUp, EventType::Click});
    runtime->touchDown(7, 120, 120);
    runtime->touchMove(7, 130, 130);
    runtime->touchUp(7, 130, 130);
    EXPECT_EQ(log.joined(), "TouchBegin@stage(button) MouseDown@stage(button) "
                            "TouchMove@stage(button) MouseMove@stage(button) "
                            "TouchEnd@stage(button) TouchTap@stage(button) "
                            "MouseUp@stage(button) Click@stage(button)");
    EXPECT_DOUBLE_EQ(runtime->pointerPosition().x, 130);
}

// Finger 3 comes down after the primary finger has lifted, but finger 2 is still there, so it does
// not take over the role. Finger 4 finds none down and becomes primary. Only primary fingers
// produce a MouseDown.
TEST_F(InputTest, OnlyTheFirstFingerDownWhileNoOtherIsDownIsPrimary) {
    std::vector<std::string> seen;
    int tag = 0, ptag = 0;
    listen(runtime->stage(), EventType::TouchBegin, &tag, [&](Event& e) {
        auto& t = static_cast<TouchEvent&>(e);
        seen.push_back(std::to_string(t.touchPointID) + (t.isPrimaryTouchPoint ? "P" : "-"));
    });
    listen(runtime->stage(), EventType::MouseDown, &ptag, [&](Event&) { seen.push_back("mouse"); });
    runtime->touchDown(1, 10, 10);
    runtime->touchDown(2, 20, 20);
    runtime->touchUp(1, 10, 10);
    runtime->touchDown(3, 30, 30); // finger 2 is still down
    runtime->touchUp(2, 20, 20);
    runtime->touchUp(3, 30, 30);
    runtime->touchDown(4, 40, 40);
    EXPECT_EQ(seen, (std::vector<std::string>{"1P", "mouse", "2-", "3-", "4P", "mouse"}));
}

// The target is the deepest object that is an ancestor of both hits, or the hit object itself.
// Button and cover, hit at (240, 240), share page. Button and back, hit at (900, 700), share only
// root and the stage above it.
TEST_F(InputTest, TapsAndClicksGoToTheDeepestObjectBothPressAndReleaseHit) {
    watch(runtime->stage(), {EventType::TouchTap, EventType::Click});
    struct Case {
        Point down, up;
        const char* expected;
    };
    const Case cases[] = {
        {{120, 120}, {125, 125}, "TouchTap@stage(button) Click@stage(button)"},
        {{120, 120}, {240, 240}, "TouchTap@stage(page) Click@stage(page)"},
        {{120, 120}, {900, 700}, "TouchTap@stage(root) Click@stage(root)"},
    };
    for (const auto& c : cases) {
        log.entries.clear();
        runtime->touchDown(1, c.down.x, c.down.y);
        runtime->touchUp(1, c.up.x, c.up.y);
        EXPECT_EQ(log.joined(), c.expected);
    }
    log.entries.clear();
    runtime->pointerDown(120, 120); // a mouse without touch: clicks only
    runtime->pointerUp(240, 240);
    EXPECT_EQ(log.joined(), "Click@stage(page)");
}

// The press hit button, but its handler takes the whole page away, so the release at the same
// point hits back. Of the objects hit by the press, root is the deepest one that also holds back.
TEST_F(InputTest, ATapStillReachesTheRootWhenThePressedObjectLeftTheStage) {
    watch(root(), {EventType::TouchTap});
    int tag = 0;
    listen(clip("page.button"), EventType::TouchBegin, &tag,
           [&](Event&) { root().removeChild(clip("page")); });
    runtime->touchDown(1, 120, 120);
    runtime->touchUp(1, 120, 120);
    EXPECT_EQ(log.joined(), "TouchTap@root(root)");
}

TEST_F(InputTest, KeysAndDeactivationGoToTheApplication) {
    int tag = 0, dtag = 0;
    // The handler reads this flag by reference, so changing it later switches the same handler
    // from cancelling to letting the key through.
    bool prevent = true;
    listen(runtime->application(), EventType::KeyDown, &tag, [&](Event& e) {
        auto& k = static_cast<KeyEvent&>(e);
        log(k.key == Key::Back ? "back" : "other");
        if (prevent)
            k.preventDefault();
    });
    listen(runtime->application(), EventType::Deactivate, &dtag, [&](Event&) { log("away"); });
    // The result tells whether a handler cancelled the key. An uncancelled key other than Back
    // also returns false but does not exit, so the return value alone does not say that the app
    // has ended.
    EXPECT_TRUE(runtime->keyDown(Key::Back));
    EXPECT_FALSE(runtime->exited()) << "the app cancelled the back key's default action";
    runtime->deactivate();
    prevent = false;
    EXPECT_FALSE(runtime->keyDown(Key::Other, 13));
    EXPECT_FALSE(runtime->exited());
    EXPECT_FALSE(runtime->keyDown(Key::Back));
    EXPECT_TRUE(runtime->exited()) << "an uncancelled back key ends the app";
    EXPECT_EQ(log.joined(), "back away other back");
    // One exit line in the trace shows that neither the cancelled Back key nor the deactivation
    // asked for an exit.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"0 exit"}));
}

} // namespace
} // namespace rt::test
