// Story 1 page 1: the tree slides along its track into its zone; the reward follows 800 ms later.
#include "Story1Harness.h"

#include "stories/story1/page01_61.h"

namespace {

using story1test::Story1;

// Follows one finger through the whole goal of page 1: a first leg that stops short of the zone, a
// second that runs past the end of the track, then the wait for the reward. The goal is detected
// while the finger is still down and starts page.timerObjet; narration and bubble stand at frame 2
// once the tree is picked up and at frame 3 after the reward.
TEST(Story1Page01, SlidingTheTreeIntoItsZoneRewardsAfterTheDelay) {
    Story1 app;
    auto& page = app.pageAs<page01_61>(1);
    auto& tree = page.child("sapinPage01");
    EXPECT_FALSE(pages::dropTest(tree, page.child("zonePage01"))) << "the tree starts in its zone";
    EXPECT_FALSE(page.child("zorviPage01").visible());

    const auto start = app.mark();
    const auto from = app.centreOf(tree);
    // From x 20 this leg brings the tree to about 290, still outside the zone. The 200 downwards
    // must be ignored, so y stays between 180 and 181.
    app.slide(1, from, {from.x + 270, from.y + 200});
    EXPECT_EQ(app.startsOf("tirer", start), 1);
    EXPECT_EQ(app.narrationFrame(1), 2);
    EXPECT_EQ(page.child("bullePage01").currentFrame(), 2);
    EXPECT_GE(tree.y(), 180) << "the tree moves only sideways";
    EXPECT_LE(tree.y(), 181) << "the tree moves only sideways";
    EXPECT_FALSE(page.timerObjet->running()) << "the goal was reached too early";
    // Unclamped, 600 from the start would put the tree at x 620; it has to stop at 420.
    app.moveTo(1, {from.x + 270, from.y + 200}, {from.x + 600, from.y}, 1);
    const auto reached = app.runtime().nowUs();
    EXPECT_DOUBLE_EQ(tree.x(), 420) << "the tree stops at the right end of its track";
    EXPECT_TRUE(page.timerObjet->running()) << "the goal is reached while the finger is down";
    app.runtime().touchUp(1, from.x + 600, from.y);

    // The clock is set in microseconds counted from the goal, which pins the delay exactly: no
    // reward at 799 ms, reward at 800 ms.
    app.runtime().advanceTo(reached + 799000);
    EXPECT_FALSE(app.rewarded(1));
    app.runtime().advanceTo(reached + 800000);
    EXPECT_TRUE(app.rewarded(1));
    EXPECT_EQ(tree.currentFrame(), 2);
    EXPECT_EQ(app.startsOf("starWin", start), 1);
    EXPECT_EQ(app.narrationFrame(1), 3);
    EXPECT_EQ(page.child("bullePage01").currentFrame(), 3);
    for (auto name : {"zorviPage01", "sapin2Page01", "ACTzorviPage01", "ACTlapinPage01",
                      "ACTecureuilPage01", "ACTsapinPage01"})
        EXPECT_TRUE(page.child(name).visible()) << name << " is not revealed by the reward";
}

} // namespace
