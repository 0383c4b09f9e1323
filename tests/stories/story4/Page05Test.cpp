// Story 4 page 5: four decorations released on the wreath's shared zone; their twins and the
// wreath give way to the hero's second pose at the end of the delay.
#include "Story4Harness.h"

#include "stories/story4/page05_624.h"

namespace {

using namespace story4test;

// Paired by index with twins: placing decorations[k] has to show twins[k], so both lists must be
// changed together. The orders below hold these indexes, from 0.
const std::vector<std::string> decorations = {"guiPage05", "gingermanPage05", "pommeDePinPage05",
                                              "houxPage05"};
const std::vector<std::string> twins = {"gui02Page05", "gingerman02Page05", "pommeDePin02Page05",
                                        "houx02Page05"};

TEST(Story4Page05, TheFourDecorationsInAnyOrderCompleteThePage) {
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 3, 0, 2}};
    for (const auto& order : orders) {
        SCOPED_TRACE("first " + decorations[order[0]] + ", last " + decorations[order[3]]);
        Story4 app;
        app.toPage(5);
        auto& page = app.pageAs<page05_624>(5);
        const auto before = app.mark();
        for (int k : order) {
            const auto start = app.mark();
            decorate(app, decorations[k].c_str());
            EXPECT_FALSE(page.child(decorations[k]).visible()) << decorations[k];
            EXPECT_TRUE(page.child(twins[k]).visible()) << twins[k];
            EXPECT_EQ(app.startsOf("pauserObjet", start), 1);
        }
        EXPECT_EQ(page.i, 4);
        // Placing happens in the touch event, between frames, so the check has not yet run with
        // the counter at 4. It starts the timer at the frame below.
        EXPECT_FALSE(page.timerStarWin->running()) << "a release is seen at the next frame";
        app.frames(1);
        EXPECT_TRUE(page.timerStarWin->running());
        // 760 ms is short of the 800 ms delay and 760 + 60 = 820 ms is past it. The twins and the
        // wreath are looked at in between because they must stay until the delay ends.
        app.wait(760);
        EXPECT_EQ(app.shown(5, twins), twins) << "the twins went before the delay's end";
        EXPECT_TRUE(page.child("couronnePage05").visible());
        app.wait(60);
        ASSERT_TRUE(app.rewarded(5));
        EXPECT_EQ(app.startsOf("starWin", before), 1);
        EXPECT_EQ(app.shown(5, twins), std::vector<std::string>{});
        EXPECT_FALSE(page.child("couronnePage05").visible());
        EXPECT_EQ(page.child("zorviPage05").currentFrame(), 2);
        EXPECT_EQ(page.child("bullePage05").currentFrame(), 1) << "the bubble is not moved";
        EXPECT_EQ(app.narrationFrame(5), 2);
        EXPECT_EQ(app.shown(5, {"ACTzorviPage05", "ACTzorvi02Page05", "ACTcouronnePage05",
                                "ACTcouronne02Page05", "ACTlugePage05", "ACTlettrePage05"}),
                  (std::vector<std::string>{"ACTzorvi02Page05", "ACTcouronne02Page05",
                                            "ACTlugePage05", "ACTlettrePage05"}));
    }
}

TEST(Story4Page05, ADecorationLetGoOffTheWreathStaysAtScaleOneAndCanBeCarriedAgain) {
    Story4 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_624>(5);
    auto& cone = page.child("pommeDePinPage05");
    const auto before = app.mark();
    const auto from = app.centreOf(cone);
    // Held without release, so that the enlarged scale and the raised depth can be read. The
    // target lies 250 above the start, off the wreath's zone.
    app.hold(cone, {from.x + 50, from.y - 250});
    EXPECT_DOUBLE_EQ(cone.scaleX(), 1.3);
    EXPECT_EQ(page.getChildIndex(cone), 25);
    app.runtime().touchUp(1, from.x + 50, from.y - 250);
    EXPECT_DOUBLE_EQ(cone.scaleX(), 1);
    EXPECT_TRUE(cone.visible());
    EXPECT_EQ(page.i, 0);
    // The second carry starts from where the first one left the decoration, and it counts 1: the
    // failed release added nothing.
    decorate(app, "pommeDePinPage05");
    EXPECT_EQ(page.i, 1);
    EXPECT_EQ(app.startsOf("prendreObjet", before), 2) << "each pick-up plays its sound";
    // A placed decoration is hidden: a touch where it was reaches nothing of it.
    const auto placed = app.mark();
    app.tap(page.child("zonePage05"));
    EXPECT_EQ(app.startsOf("prendreObjet", placed), 0);
}

TEST(Story4Page05, ACornerOverTheZoneIsEnoughAndTheTwinShowsInItsOwnPlace) {
    Story4 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_624>(5);
    auto& holly = page.child("houxPage05");
    const auto zone = *page.child("zonePage05").bounds();
    // Measured before the pick-up, because a held decoration is larger. The release point has to
    // be worked out from the box at scale 1, the one the placing test uses.
    const auto box = *holly.bounds();
    // Let go with only its top-right corner inside the zone's bottom-left corner (at scale 1).
    const rt::Point to{zone.x - box.width / 2 + 5, zone.bottom() + box.height / 2 - 5};
    // The box's right edge ends 5 inside the zone's left edge, and its top 5 above the zone's
    // bottom. With a zone starting at x 400 and a box 100 wide, the centre goes to 355 and the
    // right edge to 405.
    app.carry(holly, to);
    EXPECT_FALSE(holly.visible()) << "a corner over the zone was not enough";
    auto& twin = page.child("houx02Page05");
    EXPECT_TRUE(twin.visible());
    // The release left the decoration's centre to the left of the zone, so a twin centred right of
    // the zone's left edge cannot have been moved there.
    EXPECT_GT(app.centreOf(twin).x, zone.x) << "the twin moved to the release point";
}

TEST(Story4Page05, AnOverlapOnlyWhileEnlargedDoesNotPlaceTheDecoration) {
    Story4 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_624>(5);
    auto& gui = page.child("guiPage05");
    const auto zone = *page.child("zonePage05").bounds();
    const auto box = *gui.bounds();
    // Centre held so that the enlarged box reaches into the zone but the box at scale 1 does not.
    const rt::Point to{zone.x - box.width / 2 - 2, zone.y + zone.height / 2};
    app.hold(gui, to);
    // Makes sure the case is real. For a box 100 wide held at scale 1.3, the right edge lies 13
    // inside the zone, but 2 short of it at scale 1. Without the first overlap, the decoration
    // staying out would prove nothing.
    ASSERT_TRUE(gui.bounds()->overlaps(zone)) << "the held decoration does not reach the zone";
    app.runtime().touchUp(1, to.x, to.y);
    EXPECT_TRUE(gui.visible()) << "measured at the held scale";
    EXPECT_EQ(page.i, 0);
}

TEST(Story4Page05, TwoFingersCarryTwoDecorationsEachTestedAtItsOwnRelease) {
    Story4 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_624>(5);
    auto& rt = app.runtime();
    auto& a = page.child("guiPage05");
    auto& b = page.child("gingermanPage05");
    const auto zone = app.centreOf(page.child("zonePage05"));
    app.hold(a, zone, 1);
    // Finger 2 also holds its decoration over the zone, 20 below the centre. Both overlap it at
    // once, yet nothing is placed until a finger lifts, unlike the letters of page 2, which go
    // while held.
    app.hold(b, {zone.x, zone.y + 20}, 2);
    EXPECT_TRUE(a.visible() && b.visible()) << "placed before the finger lifted";
    // The finger that landed last lifts first, so a release that placed the first held decoration,
    // or both, would be caught.
    rt.touchUp(2, zone.x, zone.y + 20);
    EXPECT_FALSE(b.visible());
    EXPECT_TRUE(a.visible()) << "the other finger's release placed it";
    EXPECT_EQ(page.i, 1);
    rt.touchUp(1, zone.x, zone.y);
    EXPECT_EQ(page.i, 2);
}

} // namespace
