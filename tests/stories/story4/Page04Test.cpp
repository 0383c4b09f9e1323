// Story 4 page 4: the shears cut each holly sprig once as they pass its zone; the cut test
// never stops, and a spent zone's empty frame is what ends its cutting.
#include "Story4Harness.h"

#include "stories/story4/page04_589.h"

namespace {

using namespace story4test;

// Cut zone N and the sprig it cuts.
const char* const zoneNames[] = {"", "zone01Page04", "zone02Page04", "zone03Page04"};
// Both tables are indexed by the zone's number, so entry 0 is a filler and the loops use 1 to 3.
// The sprigs are numbered the other way round: zone 1 cuts houx03 and zone 3 cuts houx01, so a
// flag or clip must not be looked up by the zone's own number.
const char* const sprigOfZone[] = {"", "houx03", "houx02", "houx01"};

TEST(Story4Page04, TheThreeSprigsCutInAnyOrderCompleteThePage) {
    const std::vector<std::vector<int>> orders = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}};
    for (const auto& order : orders) {
        SCOPED_TRACE("zones in the order " + std::to_string(order[0]) + std::to_string(order[1]) +
                     std::to_string(order[2]));
        Story4 app;
        app.toPage(4);
        auto& page = app.pageAs<page04_589>(4);
        const auto before = app.mark();
        for (int n : order) {
            cutWith(app, {n});
            EXPECT_EQ(page.child(zoneNames[n]).currentFrame(), 2) << zoneNames[n] << " not spent";
            // At least 2 and not exactly 2, because the fall is an animation that goes on playing
            // with every frame after the cut.
            EXPECT_GE(page.child(sprigOfZone[n]).currentFrame(), 2)
                << sprigOfZone[n] << " did not fall";
        }
        EXPECT_TRUE(page.houx01Tomber && page.houx02Tomber && page.houx03Tomber);
        // One pick-up and one cut a zone, each with the shears' sound.
        EXPECT_EQ(app.startsOf("secateur", before), 6);
        // No extra frame is needed after the last cut, since the check runs later in the same
        // frame as the cut test.
        ASSERT_TRUE(page.timerStarWin->running());
        app.wait(1100);
        ASSERT_TRUE(app.rewarded(4));
        EXPECT_EQ(app.startsOf("starWin", before), 1);
        for (auto name : {"zorviPage04", "renardPage04", "bullePage04"})
            EXPECT_EQ(page.child(name).currentFrame(), 2) << name;
        EXPECT_EQ(app.narrationFrame(4), 2);
        // The result does not depend on the order of the cuts: houx03 is the sprig hidden at the
        // end, even when its zone was cut last, as in the order 2 3 1. The working shears give way
        // to the laid-down ones.
        EXPECT_EQ(app.shown(4, {"secateur", "secateurPoser", "houx01", "houx02", "houx03"}),
                  (std::vector<std::string>{"secateurPoser", "houx01", "houx02"}));
        EXPECT_EQ(app.shown(4, {"ACTzorviPage04", "ACTzorvi02Page04", "ACTrenardPage04",
                                "ACTrenard02Page04", "ACTsecateurPage04", "ACThouxPage04",
                                "ACTbuissonPage04", "ACTguiPage04", "ACTlugePage04"}),
                  (std::vector<std::string>{"ACTzorvi02Page04", "ACTrenard02Page04",
                                            "ACTsecateurPage04", "ACThouxPage04",
                                            "ACTbuissonPage04", "ACTguiPage04", "ACTlugePage04"}));
    }
}

TEST(Story4Page04, TheThirdCutIsSeenByTheCheckInItsOwnFrame) {
    Story4 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_589>(4);
    cutWith(app, {1, 2});
    ASSERT_FALSE(page.timerStarWin->running());
    // Read while the zone is still uncut, because a spent zone shows its empty frame and has no
    // box left to take a centre from.
    const auto zone = app.centreOf(page.child(zoneNames[3]));
    app.down(page.child("secateur"));
    app.runtime().touchMove(1, zone.x, zone.y);
    // This single frame has to do both things in order: the cut test sets the last flag, then the
    // check sees it and starts the timer. With the order reversed, the timer would start one frame
    // later.
    app.frames(1);
    EXPECT_TRUE(page.houx01Tomber);
    EXPECT_TRUE(page.timerStarWin->running()) << "the check ran before the cut test";
}

TEST(Story4Page04, ShearsOverTwoArmedZonesCutBothInOneFrameAndCutNothingMoreWhenHeldStill) {
    Story4 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_589>(4);
    auto& shears = page.child("secateur");
    const auto a = app.centreOf(page.child(zoneNames[2]));
    const auto b = app.centreOf(page.child(zoneNames[3]));
    app.down(shears);
    app.frames(1);
    // Marked after the pick-up, whose sound has the same name as the cut's, so the two starts
    // expected below are the two cuts alone.
    const auto before = app.mark();
    // Halfway between the centres of zones 2 and 3, where the shears' box reaches both. A cut test
    // that stopped at its first hit would let only one sprig fall.
    app.runtime().touchMove(1, (a.x + b.x) / 2, (a.y + b.y) / 2);
    app.frames(1);
    EXPECT_TRUE(page.houx02Tomber && page.houx01Tomber) << "both sprigs should fall at once";
    EXPECT_FALSE(page.houx03Tomber);
    EXPECT_EQ(app.startsOf("secateur", before), 2);
    const int fall = page.child("houx02").currentFrame();
    app.frames(1);
    // The shears are still over both zones. A repeated cut would send the sprig back to the start
    // of its fall, so a frame number that keeps rising proves that the spent zone no longer
    // answers.
    EXPECT_GT(page.child("houx02").currentFrame(), fall) << "the sprig's fall was restarted";
    app.frames(5);
    EXPECT_EQ(app.startsOf("secateur", before), 2) << "a spent zone cut again";
}

TEST(Story4Page04, EveryPickUpSnipsAndEveryReleaseStopsTheShearsOnFrameOneWhereTheyLie) {
    Story4 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_589>(4);
    auto& shears = page.child("secateur");
    const auto before = app.mark();
    // The second pass shows that a release leaves the shears ready for use: they play again from
    // frame 1 and sound again. Their centre is read anew each time because they stay where they
    // were let go.
    for (int k = 0; k < 2; ++k) {
        const auto from = app.centreOf(shears);
        app.hold(shears, {from.x + 60, from.y - 20});
        EXPECT_TRUE(shears.isPlaying()) << "the shears do not snip while held";
        // The snipping has already left frame 1 by the time the finger has moved, while the
        // release below must bring the shears back to it at once, with no frame in between.
        EXPECT_GE(shears.currentFrame(), 2);
        EXPECT_EQ(page.getChildIndex(shears), 30);
        app.runtime().touchUp(1, from.x + 60, from.y - 20);
        EXPECT_EQ(shears.currentFrame(), 1);
        EXPECT_FALSE(shears.isPlaying());
        EXPECT_NEAR(app.centreOf(shears).x, from.x + 60, 0.5);
    }
    EXPECT_EQ(app.startsOf("secateur", before), 2);
}

TEST(Story4Page04, AtTheDelayEndTheHeldShearsAreLaidDownUnderTheFinger) {
    Story4 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_589>(4);
    auto& shears = page.child("secateur");
    cutWith(app, {1, 2, 3});
    const auto from = app.centreOf(shears);
    // The finger stays down from here until after the reward, so the swap has to take the shears
    // away in the middle of a drag. The release that follows then finds them hidden and must start
    // nothing.
    app.hold(shears, {from.x + 100, from.y}); // still draggable during the delay
    EXPECT_NEAR(app.centreOf(shears).x, from.x + 100, 0.5);
    app.wait(1000);
    ASSERT_TRUE(app.rewarded(4));
    EXPECT_FALSE(shears.visible()) << "the held shears were not hidden";
    EXPECT_TRUE(page.child("secateurPoser").visible());
    const auto before = app.mark();
    app.runtime().touchUp(1, from.x + 100, from.y);
    app.frames(2);
    EXPECT_EQ(app.startsOf("secateur", before), 0) << "lifting the finger changed something";
}

TEST(Story4Page04, TheMistletoeAnswersTapsOnlyAndTheBushIsShownAgainByTheSwap) {
    // At 5000 ms the bush's sound is still playing when the reward comes, so its hotspot can only
    // be back because the swap shows it.
    Story4 app(withSoundLengths({{"houxBuisson", 5000}}));
    app.toPage(4);
    auto& page = app.pageAs<page04_589>(4);
    auto& gui = page.child("ACTguiPage04");
    auto before = app.mark();
    app.down(gui);
    EXPECT_TRUE(gui.visible()) << "a finger down alone answered";
    // The finger lifts away from the mistletoe, so this touch is no tap. The single sound counted
    // below therefore comes from the full tap that follows.
    app.runtime().touchUp(1, 1200, 150);
    app.tap(gui);
    EXPECT_EQ(app.startsOf("pauserObjet", before), 1);
    cutWith(app, {1, 2, 3});
    // 600 ms falls inside the delay and 600 + 500 = 1100 ms is past its end, so the bush is
    // tapped, and hidden, before the swap and looked at after it.
    app.wait(600);
    ASSERT_FALSE(app.rewarded(4));
    app.tap(page.child("ACTbuissonPage04"));
    ASSERT_FALSE(page.child("ACTbuissonPage04").visible());
    app.wait(500);
    ASSERT_TRUE(app.rewarded(4));
    EXPECT_TRUE(page.child("ACTbuissonPage04").visible()) << "the swap did not show the bush";
}

TEST(Story4Page04, TheCutTestGoesOnOnTheLeftPage) {
    Story4 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_589>(4);
    app.next();
    ASSERT_EQ(app.story().currentFrame(), 5);
    // The left page's shears, moved onto a zone by no finger, still cut there.
    auto& shears = page.child("secateur");
    const auto zone = page.child(zoneNames[2]).bounds();
    // bounds() can come back empty, as for a zone whose frame holds nothing, so it is checked
    // before it is dereferenced below.
    ASSERT_TRUE(zone);
    const auto c = app.centreOf(shears);
    // Adds to the position the distance from the shears' centre to the zone's, the latter being
    // its left edge plus half its width, and likewise down the page.
    shears.setPosition(shears.x() + zone->x + zone->width / 2 - c.x,
                       shears.y() + zone->y + zone->height / 2 - c.y);
    const auto before = app.mark();
    app.frames(1);
    EXPECT_TRUE(page.houx02Tomber);
    // With no finger down there is no pick-up sound, so the one start is the cut itself.
    EXPECT_EQ(app.startsOf("secateur", before), 1);
}

} // namespace
