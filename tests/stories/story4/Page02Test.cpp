// Story 4 page 2: letters put away on the shared zone by a hover test armed at their first
// pick-up, their own animation paused while held.
#include "Story4Harness.h"

#include "stories/story4/page02_531.h"

#include <string>

namespace {

using namespace story4test;

// The zero is fixed, so the name is right for one digit only: 4 gives lettre04, but 10 would give
// lettre010. The same holds for twin.
std::string letter(int n) {
    return "lettre0" + std::to_string(n);
}
std::string twin(int n) {
    return "lettreRanger0" + std::to_string(n);
}

TEST(Story4Page02, FourLettersInAnyOrderArePutAwayWhileHeldAndTheCheckSeesTheLastOneFrameLater) {
    // A different letter comes last in each order, so completion cannot hang on one particular
    // letter.
    const std::vector<std::vector<int>> orders = {{1, 2, 3, 4}, {4, 3, 2, 1}, {2, 4, 1, 3}};
    for (const auto& order : orders) {
        SCOPED_TRACE("letters in the order " + std::to_string(order[0]) + std::to_string(order[1]) +
                     std::to_string(order[2]) + std::to_string(order[3]));
        Story4 app;
        app.toPage(2);
        auto& page = app.pageAs<page02_531>(2);
        const auto before = app.mark();
        for (int n : order) {
            // One move straight onto the zone, so that the letter goes in the very next frame.
            const auto start = app.mark();
            const auto zone = app.centreOf(page.child("zonePage02"));
            app.down(page.child(letter(n)));
            // The finger is still down when the letter disappears: the hover test works at the
            // frame and needs no release. The touchUp at the end of the pass only frees finger 1
            // for the next letter.
            app.runtime().touchMove(1, zone.x, zone.y);
            app.frames(1);
            EXPECT_FALSE(page.child(letter(n)).visible()) << letter(n) << " still under the finger";
            EXPECT_TRUE(page.child(twin(n)).visible());
            EXPECT_EQ(app.startsOf("lugeBoiteLapin", start), 1);
            EXPECT_EQ(app.startsOf("lettre", start), 1) << "no pick-up sound";
            app.runtime().touchUp(1, zone.x, zone.y);
        }
        EXPECT_EQ(page.i, 4);
        // The counter already stands at 4 here, but within a frame the check comes before the
        // hover test, so it read 3. It finds the 4 one frame later, and the delay counts from
        // there.
        EXPECT_FALSE(page.timerStarWin->running())
            << "the check saw the fourth letter in the frame that put it away";
        app.frames(1);
        EXPECT_TRUE(page.timerStarWin->running());
        // 650 ms is short of the 700 ms delay and 650 + 100 = 750 ms is past it.
        app.wait(650);
        EXPECT_FALSE(app.rewarded(2)) << "rewarded before 700 ms";
        app.wait(100);
        ASSERT_TRUE(app.rewarded(2));
        EXPECT_EQ(app.startsOf("starWin", before), 1);
        EXPECT_EQ(app.startsOf("lugeBoiteLapin", before), 4);
        for (auto name : {"zorviPage02", "lugePage02", "lapinPage02"})
            EXPECT_EQ(page.child(name).currentFrame(), 2) << name;
        EXPECT_EQ(page.child("bullePage02").currentFrame(), 1) << "the bubble is not moved";
        EXPECT_EQ(app.narrationFrame(2), 2);
        // The expected list is the same for all three orders, so the hidden twin is that of letter
        // 4 even in the order 4 3 2 1, where letter 4 was put away first.
        EXPECT_EQ(app.shown(2, {twin(1), twin(2), twin(3), twin(4)}),
                  (std::vector<std::string>{twin(1), twin(2), twin(3)}))
            << "only the fourth placed letter goes at the end";
        EXPECT_EQ(app.shown(2, {"ACTzorviPage02", "ACTzorvi02Page02", "ACTlapinPage02",
                                "ACTlapin02Page02", "ACTlettreLapinPage02", "ACTboitePage02",
                                "ACTlugePage02", "ACTpommeDePinPage02"}),
                  (std::vector<std::string>{"ACTzorvi02Page02", "ACTlapin02Page02",
                                            "ACTlettreLapinPage02", "ACTboitePage02",
                                            "ACTlugePage02", "ACTpommeDePinPage02"}));
    }
}

TEST(Story4Page02, AHeldLetterPausesItsAnimationAndIsRaisedToTheTop) {
    Story4 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_531>(2);
    auto& l = page.child(letter(1));
    ASSERT_TRUE(l.isPlaying()) << "a letter's own animation does not run";
    const auto from = app.centreOf(l);
    // The letter is kept under the finger and 150 above its start, away from the zone, because the
    // hover test would otherwise hide it before its paused animation could be watched.
    app.hold(l, {from.x + 40, from.y - 150});
    const int frame = l.currentFrame();
    EXPECT_FALSE(l.isPlaying()) << "the held letter's animation goes on";
    app.frames(3);
    EXPECT_EQ(l.currentFrame(), frame);
    // Child indexes start at 0, so index 34 is the top only while the page has exactly 35
    // children. The next line guards that: a clip added to the page would leave a held letter one
    // step below the top.
    EXPECT_EQ(page.getChildIndex(l), 34);
    EXPECT_EQ(page.numChildren(), 35) << "depth 34 is no longer the top of the page";
    app.runtime().touchUp(1, from.x + 40, from.y - 150);
    // No frame runs between the release and this line, so the animation has to be resumed by the
    // release itself.
    EXPECT_TRUE(l.isPlaying()) << "the animation did not play on at the release";
    EXPECT_TRUE(l.visible());
    EXPECT_NEAR(app.centreOf(l).x, from.x + 40, 0.5) << "the letter did not stay where let go";
}

TEST(Story4Page02, ALetterLetGoOffTheZoneIsTakenWhereverItLaterMeetsIt) {
    Story4 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_531>(2);
    auto& l = page.child(letter(2));
    const auto from = app.centreOf(l);
    // The first carry arms the hover test and leaves the letter 200 above its place. The two
    // frames then let that test run there and find nothing.
    app.carry(l, {from.x, from.y - 200});
    app.frames(2);
    ASSERT_TRUE(l.visible()) << "a letter off the zone was put away";
    // Nudged onto the zone without a finger, as an animation might carry it.
    const auto zone = app.centreOf(page.child("zonePage02"));
    // A clip's position need not be the centre of its box, so the distance between the two centres
    // is added to it. With the letter's centre at x 300 and the zone's at 500, the position grows
    // by 200.
    l.setPosition(l.x() + zone.x - app.centreOf(l).x, l.y() + zone.y - app.centreOf(l).y);
    app.frames(1);
    EXPECT_FALSE(l.visible()) << "a letter lying on the zone was not tested every frame";
    EXPECT_EQ(page.i, 1);
}

TEST(Story4Page02, AnUntouchedLetterOverTheZoneWaitsForItsFirstTouch) {
    Story4 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_531>(2);
    auto& l = page.child(letter(3));
    const auto zone = app.centreOf(page.child("zonePage02"));
    l.setPosition(l.x() + zone.x - app.centreOf(l).x, l.y() + zone.y - app.centreOf(l).y);
    // Three frames with the letter lying on the zone show that the hover test is not running yet.
    // The tap below arms it, and the frame after the tap is the first that can put the letter
    // away.
    app.frames(3);
    EXPECT_TRUE(l.visible()) << "an untouched letter was tested";
    app.tap(l);
    EXPECT_TRUE(l.visible()) << "tested inside the touch rather than at the frame";
    app.frames(1);
    EXPECT_FALSE(l.visible());
    EXPECT_EQ(page.i, 1);
}

TEST(Story4Page02, TwoFingersCarryTwoLettersEachTestedByItself) {
    Story4 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_531>(2);
    auto& rt = app.runtime();
    auto& a = page.child(letter(1));
    auto& b = page.child(letter(4));
    const auto pa = app.centreOf(a);
    const auto pb = app.centreOf(b);
    const auto zone = app.centreOf(page.child("zonePage02"));
    // Raw touches are used so that both fingers are down before either moves. Finger 1 goes to the
    // zone and finger 2 goes up and away, so a hover test or a drag shared by the two letters
    // would take or move the wrong one.
    rt.touchDown(1, pa.x, pa.y);
    rt.touchDown(2, pb.x, pb.y);
    rt.touchMove(1, zone.x, zone.y);
    rt.touchMove(2, pb.x, pb.y - 200);
    app.frames(1);
    EXPECT_FALSE(a.visible());
    EXPECT_TRUE(b.visible());
    EXPECT_NEAR(app.centreOf(b).y, pb.y - 200, 0.5) << "the second letter left its finger";
    EXPECT_EQ(page.i, 1);
}

TEST(Story4Page02, TheBoxHotspotAndAPutAwayLetterEachStartTheirOwnBoxSound) {
    // Longer than the 300 ms wait below, so the letter's box sound starts while the box's own is
    // still playing. The two playbacks share a name and have to be told apart.
    Story4 app(withSoundLengths({{"lugeBoiteLapin", 600}}));
    app.toPage(2);
    auto& page = app.pageAs<page02_531>(2);
    auto& box = page.child("ACTboitePage02");
    const auto before = app.mark();
    app.tap(box);
    app.wait(300);
    putLetterAway(app, 1);
    EXPECT_EQ(app.startsOf("lugeBoiteLapin", before), 2);
    app.wait(100);
    EXPECT_TRUE(box.visible()) << "the box's hotspot waited on the letter's playback";
}

TEST(Story4Page02, LeavingDuringTheDelayStillPlaysTheStarOverTheNextPage) {
    Story4 app;
    app.toPage(2);
    putLettersAway(app);
    // The check needs one more frame after the fourth letter to start the delay, so this frame has
    // to come before the page is left.
    app.frames(1);
    app.next();
    ASSERT_EQ(app.story().currentFrame(), 3);
    // Marked after the page change, so the star counted below is one that started over page 3.
    const auto before = app.mark();
    app.wait(700);
    EXPECT_EQ(app.startsOf("starWin", before), 1);
    EXPECT_FALSE(app.rewarded(3)) << "page 3's stars played for page 2";
}

} // namespace
