// The trace brush's geometry, the probe, the checkpoints, and strokes ended off the page.
#include "FixturePage.h"

#include "pages/TraceBrush.h"

#include <cmath>

namespace {

using pagetest::FixturePage;
using pagetest::FixtureRun;

// Feeds pointer presses, moves and releases to a trace brush on a fixture page, then checks the
// discs in its mask, the probe's position, the checkpoint count and the end of a stroke.
// tracingPage returns the set-up function that each FixtureRun receives, and that function reports
// back through a BrushPage. The page's callbacks keep a reference to this state, so it has to be
// declared before the run and outlive it.
struct BrushPage {
    pages::TraceBrush* brush = nullptr;
    int reached = 0;
};

// The fixture page as a tracing page: pointer press, move and release on the page, one
// checkpoint, the brush painting the mask of "masked".
std::function<void(FixturePage&)> tracingPage(BrushPage& state) {
    return [&state](FixturePage& page) {
        auto& brush = page.make<pages::TraceBrush>();
        brush.setUp(page, page.child("masked"), page.child("probe"));
        state.brush = &brush;
        page.onFirstCheck = [] {};
        struct Handlers {
            pages::TraceBrush* brush;
            void down(rt::PointerEvent& e) { brush->press(e); }
            void move(rt::PointerEvent& e) { brush->move(e); }
            void up(rt::PointerEvent& e) { brush->release(e); }
        };
        // The subscriptions below hold the address of h after this function returns, so it is made
        // through the page and not as a local variable.
        auto& h = page.make<Handlers>(Handlers{&brush});
        page.subscribe(rt::EventType::MouseDown, &h, &Handlers::down);
        page.subscribe(rt::EventType::MouseMove, &h, &Handlers::move);
        page.subscribe(rt::EventType::MouseUp, &h, &Handlers::up);
        // Covers releases that miss the page's content and so do not reach its own MouseUp
        // handler.
        brush.endStrokeOnReleaseAnywhere();
        page.make<pages::TraceCheckpoints>().subscribe(page, page.child("probe"),
                                                       {&page.child("checkpoint")},
                                                       [&state](int) { ++state.reached; });
    };
}

// Flattens the mask's fills into one list in painting order. How the discs were grouped is lost
// here, so the geometry test counts the fills separately.
std::vector<rt::Circle> discs(const pages::TraceBrush& brush) {
    std::vector<rt::Circle> all;
    for (const auto& fill : brush.maskClip->graphics().fills())
        all.insert(all.end(), fill.circles.begin(), fill.circles.end());
    return all;
}

TEST(TraceBrush, PaintsADiscEveryFifteenAlongThePathAndCarriesTheRest) {
    // A move adds one fill however many discs it paints, and none when it paints no disc. The last
    // field is the centre of the latest disc, or the press point before there is one, not the
    // pointer's position.
    struct Case {
        const char* what;
        std::vector<rt::Point> moves; // after a press at (100, 100)
        std::vector<rt::Point> centres;
        std::size_t fills;
        rt::Point last;
    };
    // Distance is measured from the last disc, so short moves add up: after a move of 10 nothing
    // is painted, and the next 10 makes 20, giving a disc at 115 with 5 left over. The diagonal
    // (30, 40) is 50 long, so each step of 15 is (9, 12); three discs use 45 and the last lies at
    // (127, 136).
    const Case cases[] = {
        {"a tap without moving", {}, {}, 0, {100, 100}},
        {"a move of zero", {{100, 100}}, {}, 0, {100, 100}},
        {"moves of 10 then 10", {{110, 100}, {120, 100}}, {{115, 100}}, 1, {115, 100}},
        {"one move of 100",
         {{200, 100}},
         {{115, 100}, {130, 100}, {145, 100}, {160, 100}, {175, 100}, {190, 100}},
         1,
         {190, 100}},
        {"a diagonal of 50", {{130, 140}}, {{109, 112}, {118, 124}, {127, 136}}, 1, {127, 136}},
        {"two moves, two fills",
         {{130, 100}, {160, 100}},
         {{115, 100}, {130, 100}, {145, 100}, {160, 100}},
         2,
         {160, 100}},
    };
    for (const auto& c : cases) {
        BrushPage state;
        FixtureRun run(tracingPage(state));
        auto& rt = run.runtime();
        rt.pointerDown(100, 100);
        for (auto p : c.moves)
            rt.pointerMove(p.x, p.y);
        const auto painted = discs(*state.brush);
        ASSERT_EQ(painted.size(), c.centres.size()) << c.what;
        for (std::size_t k = 0; k < painted.size(); ++k) {
            EXPECT_NEAR(painted[k].x, c.centres[k].x, 1e-9) << c.what << ", disc " << k;
            EXPECT_NEAR(painted[k].y, c.centres[k].y, 1e-9) << c.what << ", disc " << k;
            EXPECT_DOUBLE_EQ(painted[k].radius, 30) << c.what;
        }
        EXPECT_EQ(state.brush->maskClip->graphics().fills().size(), c.fills) << c.what;
        EXPECT_NEAR(state.brush->lastMouseX, c.last.x, 1e-9) << c.what;
        EXPECT_NEAR(state.brush->lastMouseY, c.last.y, 1e-9) << c.what;
    }
}

TEST(TraceBrush, TheProbeFollowsThePressedPointerAndACheckpointCountsOnceAtTheNextFrame) {
    BrushPage state;
    FixtureRun run(tracingPage(state));
    auto& rt = run.runtime();
    auto& probe = run.on("probe");
    const auto cp = run.centreOf(run.on("checkpoint"));
    rt.pointerDown(cp.x, cp.y);
    EXPECT_DOUBLE_EQ(probe.x(), cp.x);
    EXPECT_DOUBLE_EQ(probe.y(), cp.y);
    EXPECT_EQ(state.reached, 0) << "counted before the next frame";
    // The finger lifts before any frame has run, so the count that follows can only come from
    // where the probe rests, not from a pressed pointer.
    rt.pointerUp(cp.x, cp.y);
    run.frames(1);
    EXPECT_EQ(state.reached, 1) << "a probe resting on a checkpoint did not count, unpressed";
    // The press pulls the probe away and the move brings it back, giving the checkpoint a second
    // chance to count.
    rt.pointerDown(300, 200);
    rt.pointerMove(cp.x, cp.y);
    run.frames(1);
    rt.pointerUp(cp.x, cp.y);
    EXPECT_EQ(state.reached, 1) << "a checkpoint passed twice counted twice";
    EXPECT_TRUE(discs(*state.brush).size() > 0);
}

TEST(TraceBrush, AReleaseOffThePageEndsTheStrokeSoHoverPaintsNothing) {
    BrushPage state;
    FixtureRun run(tracingPage(state));
    auto& rt = run.runtime();
    rt.pointerDown(100, 100);
    rt.pointerMove(200, 100);
    ASSERT_EQ(state.brush->mouseclick, 1);
    rt.pointerUp(1200, 750); // beyond the fixture page's content
    EXPECT_EQ(state.brush->mouseclick, 0);
    const auto painted = discs(*state.brush).size();
    // Both moves are far longer than the spacing of 15, so a stroke still open would add discs.
    rt.pointerMove(400, 100);
    rt.pointerMove(600, 200);
    EXPECT_EQ(discs(*state.brush).size(), painted) << "the brush painted under a released pointer";
}

TEST(TraceBrush, TheMaskStartsEmptyAboveEveryChildAndTakesNoTouches) {
    BrushPage state;
    FixtureRun run(tracingPage(state));
    auto& page = run.page();
    EXPECT_TRUE(state.brush->maskClip->graphics().fills().empty());
    EXPECT_EQ(page.getChildIndex(*state.brush->maskClip), page.numChildren() - 1);
    EXPECT_EQ(page.child("masked").mask(), state.brush->maskClip.get());
    // The mask lies on top of all other children, so if it took touches it could keep them from
    // the clips below.
    EXPECT_FALSE(state.brush->maskClip->mouseEnabled());
}

} // namespace
