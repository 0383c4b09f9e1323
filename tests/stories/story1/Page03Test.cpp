// Story 1 page 3: three one-shot knot taps; the characters and hotspots change at the delay end.
#include "Story1Harness.h"

#include "stories/story1/page03_120.h"

namespace {

using namespace story1test;

TEST(Story1Page03, KnotsUntieInAnyOrderOnceEach) {
    for (auto order : {std::vector<int>{1, 2, 3}, std::vector<int>{3, 1, 2}}) {
        Story1 app;
        app.toPage(3);
        auto& page = app.pageAs<page03_120>(3);
        const auto before = app.mark();
        for (int n : order) {
            auto& tap = page.child("ACTnoeud" + std::to_string(n) + "Page03");
            app.tap(tap);
            app.tap(tap);
            EXPECT_FALSE(tap.visible());
            EXPECT_EQ(page.child("guirlande.noeud" + std::to_string(n)).currentFrame(), 2);
        }
        EXPECT_EQ(app.startsOf("noeud", before), 3) << "a knot was untied twice";
        EXPECT_TRUE(page.noeud1Defait && page.noeud2Defait && page.noeud3Defait);
    }
}

TEST(Story1Page03, TheCharactersKeepTheirDispleasedPoseUntilTheDelayEnds) {
    Story1 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_120>(3);
    untieKnots(app); // three fingers at once
    EXPECT_FALSE(page.timerStarWin->running()) << "a task tap is seen at the next frame";
    app.frames(1);
    EXPECT_TRUE(page.timerStarWin->running());
    const auto before = app.mark();
    // The timer is already running, yet the hotspot of the displeased pose must still answer with
    // its own sound.
    app.tap(page.child("ACTzorviPage03"));
    EXPECT_EQ(app.startsOf("zorviMecontent", before), 1);
    // The two waits bracket the end of the delay: nothing has changed after 500 ms, and everything
    // has after 650 ms.
    app.wait(500);
    for (auto name : {"zorviPage03", "lapinPage03", "ecureuilPage03"})
        EXPECT_EQ(page.child(name).currentFrame(), 1) << name << " changed before the reward";
    EXPECT_FALSE(page.child("ACTlapin02Page03").visible());
    app.wait(150);
    EXPECT_TRUE(app.rewarded(3));
    for (auto name : {"zorviPage03", "lapinPage03", "ecureuilPage03"})
        EXPECT_EQ(page.child(name).currentFrame(), 2) << name << " not pleased at the reward";
    EXPECT_TRUE(page.child("ACTlapin02Page03").visible());
    EXPECT_FALSE(page.child("ACTlapinPage03").visible());
    EXPECT_EQ(app.narrationFrame(3), 2);
    // Time for the tapped hotspot to be shown again. It returns even though the reward has
    // meanwhile shown the later set of hotspots.
    app.wait(1000);
    EXPECT_TRUE(page.child("ACTzorviPage03").visible())
        << "the hotspot touched during the delay did not come back beside its twin";
}

TEST(Story1Page03, LeavingDuringTheDelayRewardsUnseenAndAReturnShowsTheKnotsTied) {
    Story1 app;
    app.toPage(3);
    // Needed after the page is left, to see that its reward still runs there and that the return
    // gives a different page.
    auto* left = &app.pageAs<page03_120>(3);
    untieKnots(app);
    app.frames(1);
    ASSERT_TRUE(left->timerStarWin->running());
    app.next();
    ASSERT_EQ(app.story().currentFrame(), 4);
    const auto before = app.mark();
    app.wait(600);
    EXPECT_EQ(app.startsOf("starWin", before), 1) << "the left page's star sound was not heard";
    // The sound is heard wherever the reader is, but the star animation belongs to a page, so page
    // 4's own stars must stay still.
    EXPECT_FALSE(app.rewarded(4)) << "page 4 played the stars of page 3";
    EXPECT_EQ(left->child("zorviPage03").currentFrame(), 2) << "the left page's reward did not run";

    app.previous();
    auto& fresh = app.pageAs<page03_120>(3);
    ASSERT_NE(&fresh, left) << "the return did not build a new page";
    // The three knots were untied on the left page; a new page has to show each at frame 1 with
    // its tap area back, and its flags false.
    for (int n = 1; n <= 3; ++n) {
        const auto number = std::to_string(n);
        EXPECT_EQ(fresh.child("guirlande.noeud" + number).currentFrame(), 1) << "knot " << n;
        EXPECT_TRUE(fresh.child("ACTnoeud" + number + "Page03").visible()) << "knot " << n;
    }
    EXPECT_FALSE(fresh.noeud1Defait || fresh.noeud2Defait || fresh.noeud3Defait);
    EXPECT_EQ(fresh.child("zorviPage03").currentFrame(), 1);
    EXPECT_FALSE(fresh.child("ACTzorvi02Page03").visible());
    EXPECT_EQ(app.narrationFrame(3), 1);
}

} // namespace
