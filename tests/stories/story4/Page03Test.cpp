// Story 4 page 3: two sprigs, either to either character, the hero's zone tried first; a check
// that repeats until its delay ends.
#include "Story4Harness.h"

#include "stories/story4/page03_563.h"

namespace {

using namespace story4test;

// Moves `clip` so that its box's centre lies at `p`.
void centreAt(Story4& app, rt::DisplayObject& clip, rt::Point p) {
    // The shift is the distance between the two centres, added to the clip's own position, so it
    // works wherever the clip has its origin inside its box.
    const auto c = app.centreOf(clip);
    clip.setPosition(clip.x() + p.x - c.x, clip.y() + p.y - c.y);
}

TEST(Story4Page03, EitherSprigToEitherCharacterCompletesThePage) {
    // Each case fills both zones, one sprig to each. The second case swaps the zones, which shows
    // that no sprig is tied to a character.
    struct Case {
        const char* first;  // zone that receives gui01
        const char* second; // zone that receives gui02
    };
    for (auto c : {Case{"zoneZorviPage03", "zoneEcureuilPage03"},
                   Case{"zoneEcureuilPage03", "zoneZorviPage03"}}) {
        SCOPED_TRACE(std::string("gui01 to ") + c.first);
        Story4 app;
        app.toPage(3);
        auto& page = app.pageAs<page03_563>(3);
        const auto before = app.mark();
        handOut(app, "gui01", c.first);
        EXPECT_FALSE(page.child("gui01").visible());
        EXPECT_EQ(page.child(c.first).currentFrame(), 2)
            << "the zone did not go to its empty frame";
        // The flags are added so that the line holds in both cases: exactly one character is
        // served, whichever it was.
        EXPECT_EQ(page.zorvigui + page.ecureuilgui, 1);
        handOut(app, "gui02", c.second);
        EXPECT_TRUE(page.zorvigui && page.ecureuilgui);
        EXPECT_EQ(app.startsOf("pauserObjet", before), 2);
        EXPECT_EQ(page.child("zorviPage03").currentFrame(), 2);
        EXPECT_EQ(page.child("ecureuilPage03").currentFrame(), 2);
        // Handing out the second sprig sets the last flag but does not show the mistletoe's
        // hotspot. The check does that at the next frame, which also starts the delay.
        EXPECT_FALSE(page.child("ACTguiPage03").visible()) << "shown before the check ran";
        app.frames(1);
        EXPECT_TRUE(page.child("ACTguiPage03").visible());
        // The waits bracket the 800 ms delay: 760 ms is too early and 760 + 60 = 820 ms is past
        // it.
        app.wait(760);
        EXPECT_FALSE(app.rewarded(3)) << "rewarded before 800 ms";
        app.wait(60);
        ASSERT_TRUE(app.rewarded(3));
        EXPECT_EQ(app.startsOf("starWin", before), 1);
        EXPECT_EQ(page.child("bullePage03").currentFrame(), 2);
        EXPECT_EQ(app.narrationFrame(3), 2);
    }
}

TEST(Story4Page03, ASprigOverBothZonesGoesToTheHeroUnlessTheHeroIsServed) {
    Story4 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_563>(3);
    // The squirrel's zone moved beside the hero's, so that one release overlaps both.
    auto& hero = page.child("zoneZorviPage03");
    auto& squirrel = page.child("zoneEcureuilPage03");
    const auto h = app.centreOf(hero);
    // The centres now lie 100 apart, and the release point is midway, 50 from each, so a sprig let
    // go there overlaps both boxes and only the order of the tests decides who gets it.
    centreAt(app, squirrel, {h.x + 100, h.y});
    const rt::Point between{h.x + 50, h.y};
    app.carry(page.child("gui01"), between);
    EXPECT_TRUE(page.zorvigui);
    EXPECT_FALSE(page.ecureuilgui) << "one sprig served both characters";
    // Same release point as before. The first sprig went to the hero, whose zone is tried first;
    // that zone is now spent, so the second falls through to the squirrel.
    app.carry(page.child("gui02"), between);
    EXPECT_TRUE(page.ecureuilgui) << "the served hero's spent zone still took the sprig";
    EXPECT_FALSE(page.child("gui02").visible());
}

TEST(Story4Page03, ASecondSprigOverTheServedCharacterStaysAndCanBeTakenAgain) {
    Story4 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_563>(3);
    // Where the hero's zone was: once spent it has no box of its own.
    const auto heroZone = app.centreOf(page.child("zoneZorviPage03"));
    handOut(app, "gui01", "zoneZorviPage03");
    auto& sprig = page.child("gui02");
    // Taken after the first sprig was handed out, so the two pick-ups counted at the end are both
    // of gui02: the carry that failed and the one that succeeded.
    const auto before = app.mark();
    app.carry(sprig, heroZone);
    EXPECT_TRUE(sprig.visible()) << "the served hero took a second sprig";
    EXPECT_FALSE(page.ecureuilgui);
    // A release that places nothing must still undo the growth of the touched part; otherwise the
    // sprig would lie there enlarged until its next pick-up.
    EXPECT_DOUBLE_EQ(sprig.child("feuille").scaleX(), 1);
    EXPECT_DOUBLE_EQ(sprig.child("baie").scaleX(), 1);
    handOut(app, "gui02", "zoneEcureuilPage03");
    EXPECT_TRUE(page.ecureuilgui);
    EXPECT_EQ(app.startsOf("prendreObjet", before), 2) << "each pick-up plays its sound";
}

TEST(Story4Page03, OnlyThePartOfTheSprigUnderTheFingerGrows) {
    Story4 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_563>(3);
    auto& sprig = page.child("gui01");
    app.down(sprig.child("baie"));
    EXPECT_DOUBLE_EQ(sprig.child("baie").scaleX(), 1.2);
    EXPECT_DOUBLE_EQ(sprig.child("feuille").scaleX(), 1) << "the untouched part grew";
    EXPECT_DOUBLE_EQ(sprig.scaleX(), 1);
    // Depth is handled for the whole sprig although only one part grows: the parent clip is the
    // one raised to index 25.
    EXPECT_EQ(page.getChildIndex(sprig), 25);
    app.up(sprig.child("baie"));
    EXPECT_DOUBLE_EQ(sprig.child("baie").scaleX(), 1);
}

TEST(Story4Page03, EachCharacterAnswersInItsNewMoodFromItsOwnAcceptance) {
    Story4 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_563>(3);
    // Only the hero is served, so the page is half done: his hotspot has changed to its 02 twin
    // while the squirrel still has the first one. The change therefore comes with the acceptance
    // and not with the page's reward.
    handOut(app, "gui01", "zoneZorviPage03");
    EXPECT_EQ(app.shown(3, {"ACTzorviPage03", "ACTzorvi02Page03", "ACTecureuilPage03",
                            "ACTecureuil02Page03"}),
              (std::vector<std::string>{"ACTzorvi02Page03", "ACTecureuilPage03"}));
    const auto before = app.mark();
    app.tap(page.child("ACTzorvi02Page03"));
    app.tap(page.child("ACTecureuilPage03"));
    EXPECT_EQ(app.soundsSince(before),
              (std::vector<std::string>{"start zorviRire", "start ecureuilContent"}));
}

TEST(Story4Page03, TheMistletoeHotspotIsShownAgainEachFrameOfTheDelayAndAnswersTapsOnly) {
    // The 600 ms length separates two ways back for the hotspot: the next frame while the delay
    // runs, and the end of the sound once it is over.
    Story4 app(withSoundLengths({{"pauserObjet", 600}}));
    app.toPage(3);
    auto& page = app.pageAs<page03_563>(3);
    auto& gui = page.child("ACTguiPage03");
    handOutMistletoe(app);
    app.frames(1);
    ASSERT_TRUE(gui.visible());
    auto before = app.mark();
    app.tap(gui);
    EXPECT_FALSE(gui.visible());
    EXPECT_EQ(app.startsOf("pauserObjet", before), 1);
    // One frame is far shorter than the 600 ms sound, so it is the repeating check that shows the
    // hotspot again, not the end of the playback.
    app.frames(1);
    EXPECT_TRUE(gui.visible()) << "hidden during the delay";
    // A finger that lands on it and lifts elsewhere is no tap.
    before = app.mark();
    app.down(gui);
    app.runtime().touchUp(1, 1200, 150);
    EXPECT_EQ(app.startsOf("pauserObjet", before), 0);
    // Outlasts both the 800 ms delay and the sound of the first tap, so the next tap meets a page
    // whose check has stopped showing the hotspot. It then stays hidden at 550 ms and is back at
    // 550 + 200 = 750 ms, once its 600 ms sound has ended.
    app.wait(900);
    ASSERT_TRUE(app.rewarded(3));
    app.tap(gui);
    app.wait(550);
    EXPECT_FALSE(gui.visible()) << "after the delay it waits for its own sound";
    app.wait(200);
    EXPECT_TRUE(gui.visible());
}

TEST(Story4Page03, LeavingDuringTheDelayStillPlaysTheStarOverTheNextPage) {
    Story4 app;
    app.toPage(3);
    handOutMistletoe(app);
    // Starts the delay before the page is left; the 800 ms below is its full length.
    app.frames(1);
    app.next();
    const auto before = app.mark();
    app.wait(800);
    EXPECT_EQ(app.startsOf("starWin", before), 1);
    EXPECT_FALSE(app.rewarded(4));
}

} // namespace
