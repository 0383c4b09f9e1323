// Story 1 page 1 around its goal: touches after it, the hotspots before and after the reward,
// and leaving the page while its delay runs.
#include "Story1Harness.h"

#include "stories/story1/page01_61.h"

namespace {

using namespace story1test;

// Drives page 1 with simulated fingers on a virtual clock and checks what surrounds the goal
// rather than the goal itself. Each case builds its own Story1, so no state leaks from one to the
// next. Inside a case the order matters: a mark is taken first, then the gesture is made, and
// startsOf counts only the sounds begun since that mark. The reward hangs on page.timerObjet,
// which runs 800 ms from the goal, and the cases act before, during or after that gap.
TEST(Story1Page01, TouchingTheTreeAfterTheGoalPlaysNothingAndKeepsTheNarration) {
    Story1 app;
    slideTreeHome(app);
    app.frames(1);
    auto& tree = app.on(1, "sapinPage01");
    const double x = tree.x();
    const auto before = app.mark();
    // A second touch id drags 300 to the left, back along the track, so a tree that could still be
    // picked up would show it twice: in x and in a new "tirer".
    app.slide(2, app.centreOf(tree), {app.centreOf(tree).x - 300, app.centreOf(tree).y});
    app.runtime().touchUp(2, 0, 0);
    EXPECT_EQ(app.startsOf("tirer", before), 0);
    EXPECT_DOUBLE_EQ(tree.x(), x) << "the placed tree was picked up again";
    EXPECT_EQ(app.narrationFrame(1), 2);
}

TEST(Story1Page01, OnlyTheDoorAnswersBeforeTheRewardAndFiveHotspotsAfter) {
    const std::pair<const char*, const char*> hotspots[] = {{"ACTportePage01", "porte"},
                                                            {"ACTzorviPage01", "zorviNormal"},
                                                            {"ACTecureuilPage01", "ecureuilRire"},
                                                            {"ACTlapinPage01", "lapinContent"},
                                                            {"ACTsapinPage01", "sapin"}};
    Story1 app;
    for (auto [name, sound] : hotspots) {
        const auto before = app.mark();
        app.tap(app.on(1, name));
        // Before the reward the expected count is 1 for the door and 0 for the other four; the
        // same taps must each give 1 in the second loop.
        const bool door = std::string(name) == "ACTportePage01";
        EXPECT_EQ(app.startsOf(sound, before), door ? 1 : 0) << name << " before the reward";
    }
    // The door has just been tapped and must answer once more below, so time passes before the
    // tree is moved. The later 900 ms outlasts the 800 ms delay.
    app.wait(1100);
    slideTreeHome(app);
    app.wait(900);
    ASSERT_TRUE(app.rewarded(1));
    for (auto [name, sound] : hotspots) {
        const auto before = app.mark();
        app.tap(app.on(1, name));
        EXPECT_EQ(app.startsOf(sound, before), 1) << name << " after the reward";
    }
}

TEST(Story1Page01, SlidingTheTreeBackOutDuringTheDelayChangesNothing) {
    Story1 app;
    auto& page = app.pageAs<page01_61>(1);
    auto& tree = page.child("sapinPage01");
    const auto start = app.mark();
    const auto from = app.centreOf(tree);
    // The track runs from x 20 to x 420, so 400 to the right carries the tree over its full
    // length.
    app.slide(1, from, {from.x + 400, from.y});
    // Taken while the finger is still down. The deadline below is absolute, so whatever time the
    // slide back uses is part of the 800 ms and not added to it.
    const auto reached = app.runtime().nowUs();
    ASSERT_TRUE(page.timerObjet->running()) << "the goal was not reached under the finger";
    // The same finger slides the tree back to the start of its track before lifting.
    app.moveTo(1, {from.x + 400, from.y}, from, 5);
    app.runtime().touchUp(1, from.x, from.y);
    EXPECT_DOUBLE_EQ(tree.x(), 20) << "a finger still holding the tree no longer slides it";
    EXPECT_FALSE(pages::dropTest(tree, page.child("zonePage01")));
    app.runtime().advanceTo(reached + 800000);
    EXPECT_TRUE(app.rewarded(1)) << "leaving the zone during the delay undid the goal";
    EXPECT_EQ(tree.currentFrame(), 2) << "the tree did not take its placed pose where it stands";
    EXPECT_DOUBLE_EQ(tree.x(), 20);
    EXPECT_EQ(app.startsOf("starWin", start), 1);
    // Out and back is one hold by one finger, hence a single "tirer".
    EXPECT_EQ(app.startsOf("tirer", start), 1);
}

TEST(Story1Page01, LeavingDuringTheDelayPlaysTheStarSoundOnPageTwoAndAReturnStartsAfresh) {
    Story1 app;
    // Kept as a pointer because the page is read after it has been left, and its address is
    // compared with that of the page built on the return.
    auto* old = &app.pageAs<page01_61>(1);
    slideTreeHome(app);
    app.frames(1);
    app.next();
    ASSERT_EQ(app.story().currentFrame(), 2);
    const auto before = app.mark();
    // The frame run before leaving already used part of the delay, so 800 ms more is sure to pass
    // its end.
    app.wait(800);
    EXPECT_EQ(app.startsOf("starWin", before), 1) << "the left page's reward was not heard";
    EXPECT_EQ(app.on(2, "starWin").currentFrame(), 1) << "page 2's stars played for page 1";
    EXPECT_EQ(old->child("sapinPage01").currentFrame(), 2) << "the left page's reward did not run";

    app.previous();
    auto& fresh = app.pageAs<page01_61>(1);
    EXPECT_NE(&fresh, old) << "the return did not build a new page";
    EXPECT_EQ(fresh.child("sapinPage01").currentFrame(), 1);
    EXPECT_DOUBLE_EQ(fresh.child("sapinPage01").x(), 20);
    EXPECT_EQ(app.narrationFrame(1), 1);
    EXPECT_FALSE(fresh.child("ACTzorviPage01").visible());
    EXPECT_FALSE(app.rewarded(1));
}

} // namespace
