// Story 4 page 6: the wreath carried past the friends, each saying its line where the wreath is
// let go over it, and hung on the door, which ends the chapter.
#include "Story4Harness.h"

#include "stories/story4/page06_652.h"

namespace {

using namespace story4test;

// friends, bubbles and friendHotspots run in the same order, so one index picks a friend in all
// three. shown() keeps the order of the list it is given, so an expected list must name its clips
// in this order too.
const std::vector<std::string> friends = {"cochonPage06", "ecureuilPage06", "lapinPage06",
                                          "renardPage06"};
const std::vector<std::string> bubbles = {"bulleCochon", "bulleEcureuil", "bulleLapin",
                                          "bulleRenard"};
const std::vector<std::string> friendHotspots = {"ACTcochonPage06", "ACTecureuilPage06",
                                                 "ACTlapinPage06", "ACTrenardPage06"};
const std::vector<std::string> afterSet = {"ACTzorvi02Page06",  "ACTrenard02Page06",
                                           "ACTcochon02Page06", "ACTecureuil02Page06",
                                           "ACTlapin02Page06",  "ACTporte02Page06"};

// Moves `clip` so that its box's centre lies at `p`.
void centreAt(Story4& app, rt::DisplayObject& clip, rt::Point p) {
    // The centre's distance to `p` is added to the clip's own position, so it does not matter
    // where in the box that position lies: with the centre at 300 and `p` at 400, x grows by 100.
    const auto c = app.centreOf(clip);
    clip.setPosition(clip.x() + p.x - c.x, clip.y() + p.y - c.y);
}

// Hanging comes in three stages, checked in turn: the finger-up sets couronePorte and starts
// zorviRire, the next frame swaps the clips and starts the delay, and the delay's end gives the
// reward.
TEST(Story4Page06, TheWreathCarriedStraightToTheDoorEndsTheChapter) {
    Story4 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_652>(6);
    EXPECT_EQ(app.shown(6, friends), std::vector<std::string>{});
    EXPECT_FALSE(page.child("bullePage06").visible());
    const auto before = app.mark();
    carryWreathTo(app, "zonePorte");
    EXPECT_TRUE(page.couronePorte);
    EXPECT_EQ(app.startsOf("zorviRire", before), 1);
    EXPECT_TRUE(page.child("couronnePage06").visible()) << "hung before the check ran";
    app.frames(1);
    EXPECT_TRUE(page.timerStarWin->running());
    EXPECT_EQ(app.shown(6, friends), friends);
    for (const auto& f : friends)
        EXPECT_EQ(page.child(f).currentFrame(), 2) << f;
    EXPECT_EQ(page.child("zorviPage06").currentFrame(), 2);
    EXPECT_FALSE(page.child("couronnePage06").visible());
    EXPECT_TRUE(page.child("couronnePlacer").visible());
    EXPECT_TRUE(page.child("bullePage06").visible());
    EXPECT_EQ(app.narrationFrame(6), 7);
    EXPECT_EQ(app.shown(6, afterSet), afterSet);
    EXPECT_EQ(app.shown(6, friendHotspots), std::vector<std::string>{});
    EXPECT_FALSE(page.child("ACTzorviPage06").visible());
    EXPECT_TRUE(page.child("ACTportePage06").visible()) << "the door's hotspot was hidden";
    // The after hotspots are live during the delay.
    auto tapped = app.mark();
    app.tap(page.child("ACTlapin02Page06"));
    EXPECT_EQ(app.startsOf("lapinRire", tapped), 1);
    // With the 70 ms below this makes 1010 ms, so the two waits close in on the 1000 ms delay from
    // both sides.
    app.wait(940);
    EXPECT_FALSE(app.rewarded(6)) << "rewarded before 1000 ms";
    app.wait(70);
    ASSERT_TRUE(app.rewarded(6));
    EXPECT_EQ(app.startsOf("finChapitre", before), 1);
    EXPECT_EQ(app.startsOf("starWin", before), 0);
    EXPECT_EQ(app.narrationFrame(6), 7) << "the delay end changed the narration";
}

TEST(Story4Page06, EachFriendZoneShowsOnlyThatFriendWithItsLineAndVoice) {
    struct Case {
        const char* zone;
        int index; // into friends, bubbles and friendHotspots
        int narration;
        const char* voice;
    };
    const Case cases[] = {{"zoneCochon", 0, 4, "cochonTriste"},
                          {"zoneEcureuil", 1, 5, "ecureuilTriste"},
                          {"zoneLapin", 2, 6, "lapinTriste"},
                          {"zoneRenard", 3, 3, "renardTriste"}};
    Story4 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_652>(6);
    // One visit after another, in the table's order and back again.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 4; ++k) {
            // The first pass visits 0, 1, 2, 3 and the second 3, 2, 1, 0, so the fox comes twice
            // running and its line must start again on the second visit.
            const auto& c = cases[pass == 0 ? k : 3 - k];
            SCOPED_TRACE(c.zone);
            // A fresh mark per visit keeps the expected count at 1; one mark for both passes would
            // make it 2 on the way back.
            const auto before = app.mark();
            carryWreathTo(app, c.zone);
            EXPECT_EQ(app.shown(6, friends), std::vector<std::string>{friends[c.index]});
            EXPECT_EQ(app.shown(6, bubbles), std::vector<std::string>{bubbles[c.index]});
            EXPECT_EQ(app.shown(6, friendHotspots),
                      std::vector<std::string>{friendHotspots[c.index]});
            EXPECT_EQ(app.narrationFrame(6), c.narration);
            EXPECT_EQ(app.startsOf(c.voice, before), 1);
            EXPECT_FALSE(page.couronePorte);
            app.frames(1);
        }
    }
    // Picking the wreath up again hides them all and brings the narration back to frame 2.
    app.down(page.child("couronnePage06"));
    EXPECT_EQ(app.shown(6, friends), std::vector<std::string>{});
    EXPECT_EQ(app.shown(6, bubbles), std::vector<std::string>{});
    EXPECT_EQ(app.shown(6, friendHotspots), std::vector<std::string>{});
    EXPECT_EQ(app.narrationFrame(6), 2);
    EXPECT_DOUBLE_EQ(page.child("couronnePage06").scaleX(), 1.1);
    // The same depth stands for couronnePage06 in SceneCheckTest.cpp, which checks that nothing
    // above it takes touches; a new drag depth has to be changed in both.
    EXPECT_EQ(page.getChildIndex(page.child("couronnePage06")), 35);
}

// The release point has to stay clear of the five zones, or a hit would show a friend or hang the
// wreath. Narration frame 2 is the one the pick-up sets.
TEST(Story4Page06, AReleaseOverNoZoneLeavesTheWreathAndNoFriend) {
    Story4 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_652>(6);
    auto& wreath = page.child("couronnePage06");
    const auto from = app.centreOf(wreath);
    app.carry(wreath, {from.x + 150, from.y});
    EXPECT_NEAR(app.centreOf(wreath).x, from.x + 150, 0.5);
    EXPECT_DOUBLE_EQ(wreath.scaleX(), 1);
    EXPECT_EQ(app.shown(6, friends), std::vector<std::string>{});
    EXPECT_EQ(app.narrationFrame(6), 2);
}

// The zones are tested one by one with no stop at the first hit: both friends, both bubbles and
// both voices come, while the narration and the hotspot are left as the later hit, the rabbit's,
// set them.
TEST(Story4Page06, AReleaseOverTwoFriendZonesShowsBothAndTellsTheLaterLine) {
    Story4 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_652>(6);
    const auto pig = app.centreOf(page.child("zoneCochon"));
    // Puts the zone centres 100 apart, so that a wreath let go at 50 lies halfway and overlaps
    // both.
    centreAt(app, page.child("zoneLapin"), {pig.x + 100, pig.y});
    const auto before = app.mark();
    app.carry(page.child("couronnePage06"), {pig.x + 50, pig.y});
    EXPECT_EQ(app.shown(6, friends), (std::vector<std::string>{"cochonPage06", "lapinPage06"}));
    EXPECT_EQ(app.shown(6, bubbles), (std::vector<std::string>{"bulleCochon", "bulleLapin"}));
    EXPECT_EQ(app.shown(6, friendHotspots), std::vector<std::string>{"ACTlapinPage06"});
    EXPECT_EQ(app.narrationFrame(6), 6);
    EXPECT_EQ(app.startsOf("cochonTriste", before), 1);
    EXPECT_EQ(app.startsOf("lapinTriste", before), 1);
}

// One finger-up handles both hits: the fox's line takes narration frame 3 at once, and the hanging
// replaces it with 7 only at the next frame, when the check sees the wreath on the door.
TEST(Story4Page06, AReleaseOverAFriendAndTheDoorTellsTheLineThenHangsTheWreath) {
    Story4 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_652>(6);
    const auto door = app.centreOf(page.child("zonePorte"));
    centreAt(app, page.child("zoneRenard"), {door.x - 90, door.y});
    const auto before = app.mark();
    app.carry(page.child("couronnePage06"), {door.x - 45, door.y});
    EXPECT_EQ(app.narrationFrame(6), 3);
    EXPECT_EQ(app.startsOf("renardTriste", before), 1);
    EXPECT_EQ(app.startsOf("zorviRire", before), 1);
    app.frames(1);
    EXPECT_EQ(app.narrationFrame(6), 7);
    EXPECT_TRUE(page.child("bulleRenard").visible()) << "detection hid the friend's bubble";
    EXPECT_EQ(app.shown(6, friends), friends);
}

// The first tap has to start couronne, and the touch near the door's lower left corner porte; the
// sounds are compared in order, so swapped hotspots would fail.
TEST(Story4Page06, AfterTheHangingBothDoorHotspotsAnswer) {
    Story4 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_652>(6);
    carryWreathTo(app, "zonePorte");
    app.frames(1);
    const auto before = app.mark();
    app.tap(page.child("ACTporte02Page06"));
    const auto door = *page.child("ACTportePage06").bounds();
    app.runtime().touchDown(1, door.x + 10, door.bottom() - 10); // beside the hung wreath
    app.runtime().touchUp(1, door.x + 10, door.bottom() - 10);
    EXPECT_EQ(app.soundsSince(before), (std::vector<std::string>{"start couronne", "start porte"}));
    // The hung wreath cannot be carried: the wreath's finger down is gone and it is hidden.
    EXPECT_FALSE(page.child("couronnePage06").visible());
}

// The delay started by the hanging is not stopped when the page is left, so its end still plays
// finChapitre.
TEST(Story4Page06, LeavingDuringTheDelayPlaysTheChapterEndOverTheMenu) {
    Story4 app;
    app.toPage(6);
    carryWreathTo(app, "zonePorte");
    app.frames(1);
    app.next();
    app.frames(1);
    ASSERT_EQ(app.root().currentLabel(), "mainMenu");
    // Marked once the menu is up, so a sound started before the page was left would not count.
    const auto before = app.mark();
    app.wait(1000);
    EXPECT_EQ(app.startsOf("finChapitre", before), 1);
}

} // namespace
