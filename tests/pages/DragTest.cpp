// The finger drag (offset, bounds, depth, held scale and poses), hover and release tests, and
// ordered chains.
#include "FixturePage.h"

#include "audio/soundZorviV05.h"
#include "pages/DropTest.h"
#include "pages/FingerDrag.h"

namespace {

using pagetest::FixturePage;
using pagetest::FixtureRun;

// Plays finger touches on a small fixture page and checks the positions, scales, frames and sounds
// that result. A test hands FixtureRun a set-up function, which the page runs as its frame 1
// script; what it builds with page.make lives as long as the page. The test then fetches clips by
// name with run.on and touches them with down, slide, tap and touchUp. The tests cover a single
// drag first, then overlap tests while held and at release, and chains whose links become movable
// in order.
pages::Draggable* lastDraggable = nullptr;

// Returns a function because the page does not exist yet when a test calls this. The style is
// captured by value, since the set-up runs after this call has returned.
std::function<void(FixturePage&)> draggableA(pages::DragStyle style) {
    return [style](FixturePage& page) {
        auto& a = page.make<pages::Draggable>(page, page.child("a"), style);
        a.subscribePickUp();
        a.subscribePutDown();
        lastDraggable = &a;
    };
}

TEST(FingerDrag, KeepsTheGrabbedPointUnderTheFingerInsideTheBounds) {
    struct Case {
        rt::Point finger; // where the finger goes after grabbing a at (110, 120)
        rt::Point a;      // where a's origin is then
    };
    // The grab point is (10, 20) away from a's origin, and the bounds allow x from 100 to 400. A
    // finger at x 200 gives 190; at 600 it gives 590, cut to 400; at 20 it gives 10, raised to
    // 100.
    const Case cases[] = {
        {{200, 300}, {190, 100}}, // down is clamped to the one-unit track
        {{600, 50}, {400, 100}},  // the right end
        {{20, 120}, {100, 100}},  // the left end
    };
    for (const auto& c : cases) {
        // A new run for each row puts the clip back at its starting place.
        FixtureRun run(draggableA(pages::DragStyle().withBounds({100, 100, 300, 1})));
        auto& a = run.on("a");
        run.slide(1, {110, 120}, c.finger);
        EXPECT_DOUBLE_EQ(a.x(), c.a.x) << "finger at " << c.finger.x << ", " << c.finger.y;
        // The track is one unit high, so y may rest on either edge of it; the check accepts that
        // whole range.
        EXPECT_GE(a.y(), 100);
        EXPECT_LE(a.y(), 101);
    }
    // Without bounds the offset alone decides: (330, 420) less (10, 20) is (320, 400).
    FixtureRun run(draggableA(pages::DragStyle()));
    run.slide(1, {110, 120}, {330, 420});
    EXPECT_DOUBLE_EQ(run.on("a").x(), 320) << "the grabbed point left the finger";
    EXPECT_DOUBLE_EQ(run.on("a").y(), 400);
}

TEST(FingerDrag, DepthIsReappliedAtEveryPickUpAndTopWhenThePageHasFewerChildren) {
    for (int depth : {14, 999}) {
        FixtureRun run(draggableA(pages::DragStyle().withDepth(depth)));
        auto& page = run.page();
        auto& a = run.on("a");
        // Child indices start at 0, so a depth of 999 is cut to numChildren() - 1, the topmost
        // place.
        const int expected = std::min(depth, page.numChildren() - 1);
        run.tap(a);
        EXPECT_EQ(page.getChildIndex(a), expected) << "depth " << depth;
        // Sent to the bottom between the taps; otherwise the clip would still be at its depth and
        // the second check would prove nothing.
        page.setChildIndex(a, 0);
        run.tap(a);
        EXPECT_EQ(page.getChildIndex(a), expected) << "depth " << depth << " at a second pick-up";
    }
}

TEST(FingerDrag, HeldScaleAndPosesAreUndoneAtPutDownAsEachVariantSays) {
    struct Case {
        pages::HeldPose pose;
        int heldFrame;
        bool heldPlaying;
        int downFrame; // 0: wherever it got to
        bool downPlaying;
    };
    // heldAnimationKept goes on playing after the release, so its frame then is not fixed and 0
    // skips that check. The other two must be stopped on frame 1 again.
    const Case cases[] = {
        {pages::HeldPose::heldFrame, 2, false, 1, false},
        {pages::HeldPose::heldAnimationKept, 2, true, 0, true},
        {pages::HeldPose::heldAnimationUndone, 2, true, 1, false},
    };
    for (const auto& c : cases) {
        FixtureRun run(draggableA(pages::DragStyle().withHeldScale(1.2).withPose(c.pose)));
        auto& a = run.on("a");
        run.down(a);
        EXPECT_EQ(a.currentFrame(), c.heldFrame) << "pose " << static_cast<int>(c.pose);
        EXPECT_EQ(a.isPlaying(), c.heldPlaying) << "pose " << static_cast<int>(c.pose);
        EXPECT_DOUBLE_EQ(a.scaleX(), 1.2);
        run.runtime().touchUp(1, 110, 110);
        EXPECT_DOUBLE_EQ(a.scaleX(), 1) << "the held scale is not back to exactly 1";
        if (c.downFrame) {
            EXPECT_EQ(a.currentFrame(), c.downFrame) << "pose " << static_cast<int>(c.pose);
        }
        EXPECT_EQ(a.isPlaying(), c.downPlaying) << "pose " << static_cast<int>(c.pose);
    }
    FixtureRun run(draggableA(pages::DragStyle().withPose(pages::HeldPose::pausedAnimation)));
    auto& a = run.on("a");
    // The clip has to be playing before it is picked up, or finding it stopped while held would
    // not show that the drag paused it.
    a.play();
    run.down(a);
    EXPECT_FALSE(a.isPlaying()) << "its own animation was not paused while held";
    run.runtime().touchUp(1, 110, 110);
    EXPECT_TRUE(a.isPlaying()) << "its own animation did not play on";
}

TEST(FingerDrag, TheTouchedClipTargetScalesOnlyThePartUnderTheFinger) {
    FixtureRun run([](FixturePage& page) {
        auto& c = page.make<pages::Draggable>(
            page, page.child("c"),
            pages::DragStyle().withHeldScale(1.3, pages::ScaleTarget::touchedClip));
        c.subscribePickUp();
        c.subscribePutDown();
    });
    // The dotted path reaches a child of c. The drag belongs to c, but the finger comes down on
    // the leaf, so the leaf takes the 1.3 and c stays at 1.
    auto& leaf = run.on("c.leaf");
    run.down(leaf);
    EXPECT_DOUBLE_EQ(leaf.scaleX(), 1.3);
    EXPECT_DOUBLE_EQ(run.on("c").scaleX(), 1);
    run.up(leaf);
    EXPECT_DOUBLE_EQ(leaf.scaleX(), 1);
}

TEST(FingerDrag, PickUpSoundPlaysAtEveryFingerDown) {
    FixtureRun run(draggableA(pages::DragStyle().withPickUpSound(CATALOGUE_SOUND(prendre))));
    // Sounds are counted from this mark on, so earlier starts do not matter.
    const auto before = run.mark();
    run.tap(run.on("a"));
    run.tap(run.on("a"));
    EXPECT_EQ(run.startsOf("prendre", before), 2);
}

// a at scale 1.3 reaches "near"; at scale 1 it does not.
TEST(DropTests, TheHoverTestMeasuresTheHeldScaleTheReleaseTestScaleOne) {
    // Both flags start at the opposite of what the test expects, so a callback that never runs
    // fails the test instead of passing it.
    bool hovered = false;
    bool released = true;
    FixtureRun run([&](FixturePage& page) {
        auto& a = page.make<pages::Draggable>(page, page.child("a"),
                                              pages::DragStyle().withHeldScale(1.3));
        a.subscribePickUp();
        a.subscribePutDown([&page, &released](rt::TouchEvent&) {
            released = pages::dropTest(page.child("a"), page.child("near"));
        });
        page.make<pages::HoverTest>(page, page.child("a"), page.child("near"),
                                    [&hovered] { hovered = true; })
            .subscribe();
    });
    // The check before the pick-up shows that the later hit comes from the held scale and not from
    // where the clips stand.
    run.frames(1);
    EXPECT_FALSE(hovered) << "a at scale 1 already overlaps its target";
    run.down(run.on("a"));
    // The hover test works frame by frame, so a frame has to pass after the pick-up before it can
    // see the larger clip.
    run.frames(1);
    EXPECT_TRUE(hovered) << "the hover test did not see the held scale";
    run.runtime().touchUp(1, 110, 110);
    EXPECT_FALSE(released) << "the release test measured the held scale";
}

TEST(DropTests, BoxesThatOnlyTouchAtAnEdgeDoNotOverlap) {
    // A null set-up gives an empty function, which the page skips; the clips are there with no
    // mechanisms on them.
    FixtureRun run(nullptr);
    auto& a = run.on("a");
    auto& zone = run.on("zone");
    a.setPosition(500, 100); // a's right edge on the zone's left edge
    EXPECT_FALSE(pages::dropTest(a, zone));
    // One unit further is a real overlap, which places the limit exactly at the shared edge.
    a.setPosition(501, 100);
    EXPECT_TRUE(pages::dropTest(a, zone));
    zone.setVisible(false);
    EXPECT_TRUE(pages::dropTest(a, zone)) << "a hidden zone no longer receives";
}

TEST(DropTests, AcceptanceHidesShowsTheTwinCountsAndPlaysThePlaceSound) {
    FixtureRun run(nullptr);
    int counter = 0;
    bool flag = false;
    // The twin is hidden first, so that finding it visible afterwards is the work of acceptDrop.
    run.on("b").setVisible(false);
    const auto before = run.mark();
    pages::acceptDrop(run.on("a"), pages::Acceptance()
                                       .withTwin(run.on("b"))
                                       .withCounter(counter)
                                       .withFlag(flag)
                                       .withPlaceSound(CATALOGUE_SOUND(accrocher)));
    EXPECT_FALSE(run.on("a").visible());
    EXPECT_TRUE(run.on("b").visible());
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(flag);
    EXPECT_EQ(run.startsOf("accrocher", before), 1);
}

TEST(OrderedChain, OnlyTheFirstLinkMovesUntilItIsAccepted) {
    for (auto next : {pages::OrderedChain::NextLink::pickUpOnly,
                      pages::OrderedChain::NextLink::showAndPickUp}) {
        // Filled in by the set-up function. The page owns the chain, so the pointer is good only
        // while this run lives.
        pages::OrderedChain* chain = nullptr;
        FixtureRun run([&chain, next](FixturePage& page) {
            auto& a = page.make<pages::Draggable>(page, page.child("a"), pages::DragStyle());
            auto& b = page.make<pages::Draggable>(page, page.child("b"), pages::DragStyle());
            chain = &page.make<pages::OrderedChain>(std::vector<pages::Draggable*>{&a, &b}, next);
            chain->begin();
            if (next == pages::OrderedChain::NextLink::showAndPickUp)
                page.hide({"b"});
        });
        auto& b = run.on("b");
        // Shown by hand so that the finger can land on it; in the showAndPickUp case a hidden clip
        // would stay put whatever the chain did.
        b.setVisible(true);
        run.slide(1, run.centreOf(b), {450, 450});
        // Lifting finger 1 lets the later slide begin as a new touch.
        run.runtime().touchUp(1, 450, 450);
        EXPECT_DOUBLE_EQ(b.y(), 100) << "the second link moved before the first was placed";
        // Hidden again, so that only linkAccepted() can be what makes it visible.
        if (next == pages::OrderedChain::NextLink::showAndPickUp)
            b.setVisible(false);
        // Accepting a link returns the next one and moves current() on to it; after the last link
        // the result is null.
        EXPECT_NE(chain->linkAccepted(), nullptr);
        EXPECT_EQ(chain->current(), 1);
        EXPECT_TRUE(b.visible()) << "the next link is not shown at its turn";
        run.slide(1, run.centreOf(b), {450, 450});
        // The finger takes b by its centre, 50 below its origin, so ending at y 450 puts the
        // origin at 400.
        EXPECT_DOUBLE_EQ(b.y(), 400) << "the second link did not become pick-able";
        EXPECT_EQ(chain->linkAccepted(), nullptr) << "the chain goes on past its last link";
    }
}

} // namespace

namespace {

TEST(DropTests, AHoverTestActsOnceOrOnEveryFrameOfOverlapAsThePageSays) {
    using Repeat = pages::HoverTest::Repeat;
    for (auto repeat : {Repeat::once, Repeat::everyFrame}) {
        int hits = 0;
        FixtureRun run([&hits, repeat](FixturePage& page) {
            page.make<pages::HoverTest>(
                    page, page.child("a"), page.child("zone"), [&hits] { ++hits; }, repeat)
                .subscribe();
        });
        // Placed over the zone before any frame is counted, so all three frames overlap:
        // everyFrame gives 3 hits, once gives 1.
        run.on("a").setPosition(620, 120);
        run.frames(3);
        EXPECT_EQ(hits, repeat == Repeat::once ? 1 : 3);
    }
}

TEST(DropTests, APageTestOfSeveralTargetsTakesTheFirstThatHits) {
    std::string taken;
    FixtureRun run([&taken](FixturePage& page) {
        auto& a = page.child("a");
        auto& zone = page.child("zone");
        auto& b = page.child("b");
        page.make<pages::HoverTest>(
                page,
                [&] {
                    if (pages::dropTest(a, zone))
                        taken = "zone";
                    else if (pages::dropTest(a, b))
                        taken = "b";
                    // The condition itself records which target was hit, so the action passed
                    // after it is empty.
                    return !taken.empty();
                },
                [] {})
            .subscribe();
    });
    run.on("a").setScale(2);
    run.on("a").setPosition(450, 120); // over b and the zone both
    // Makes sure that b is hit too; without that, zone would win for want of a rival and the order
    // would go untested.
    ASSERT_TRUE(pages::dropTest(run.on("a"), run.on("b")));
    run.frames(2);
    EXPECT_EQ(taken, "zone") << "the first target in the page's order did not win";
}

} // namespace
