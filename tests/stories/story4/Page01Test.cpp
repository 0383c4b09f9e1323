// Story 4 page 1: three touches on the snowy ground, counted finger by finger, rewarded once.
#include "Story4Harness.h"

#include "pages/TapCounter.h"
#include "stories/story4/page01_496.h"

namespace {

using namespace story4test;

// Vector equality compares position by position, so this list and afterSet keep the relative order
// of allHotspots. A hotspot added to one of them has to go in at the matching place, or the
// comparison fails although the right clips are shown.
const std::vector<std::string> beforeSet = {"ACTzorviPage01", "ACTcochonPage01", "ACTlugePage01",
                                            "ACTsolPage01"};
// ACTsolPage01 is the one name in both lists: the swap leaves the ground's hotspot in place, while
// the hero, the pig and the sled change to their 02 twins and the pine cone appears.
const std::vector<std::string> afterSet = {"ACTzorvi02Page01", "ACTcochon02Page01",
                                           "ACTluge02Page01", "ACTsolPage01",
                                           "ACTpommeDePinPage01"};
// Wider than the two expected lists together: ACTpommeDePin and ACTsol02Page01 stand in neither,
// so the comparisons also prove that these two stay hidden before and after the swap.
const std::vector<std::string> allHotspots = {
    "ACTzorviPage01", "ACTzorvi02Page01", "ACTcochonPage01", "ACTcochon02Page01",
    "ACTlugePage01",  "ACTluge02Page01",  "ACTsolPage01",    "ACTpommeDePinPage01",
    "ACTpommeDePin",  "ACTsol02Page01"};

TEST(Story4Page01, ThreeTouchesClearTheSnowAndTheRewardComesOneDelayAfterTheNextFrame) {
    Story4 app;
    auto& page = app.pageAs<page01_496>(1);
    auto& snow = page.child("neige");
    EXPECT_EQ(app.shown(1, allHotspots), beforeSet) << "the set-up shows the wrong hotspots";
    const auto before = app.mark();
    // The finger is lifted at the end of every pass, so the same finger can land again. The snow
    // starts on frame 1 and moves one frame a touch, hence frame k + 1 beside a counter of k:
    // frame 2 after the first touch, frame 4 after the third.
    for (int k = 1; k <= 3; ++k) {
        app.down(page.child("ACTsolNeigePage01"), 1);
        EXPECT_EQ(snow.currentFrame(), k + 1) << "touch " << k << " did not step the snow";
        EXPECT_EQ(page.i, k);
        app.runtime().touchUp(1, 0, 0);
    }
    EXPECT_EQ(app.startsOf("frotter", before), 3);
    // The third touch raises the counter but does not start the delay; a check that runs once a
    // frame does. Without the frame below, the timer would still be idle and the waits would
    // measure nothing.
    EXPECT_FALSE(page.timerStarWin->running()) << "the check ran inside the touch";
    app.frames(1);
    EXPECT_TRUE(page.timerStarWin->running()) << "no delay at the frame after the third touch";
    EXPECT_EQ(app.narrationFrame(1), 1) << "detection has no actions of its own";
    // The two waits bracket the 1500 ms delay: 1450 ms is still too early, and 1450 + 100 = 1550
    // ms is past it. Both count from the frame that started the timer.
    app.wait(1450);
    EXPECT_FALSE(app.rewarded(1)) << "rewarded before 1500 ms";
    app.wait(100);
    // Fatal on purpose: the poses, the narration and the hotspots below change only with the
    // reward, so without it they would all fail for the same cause.
    ASSERT_TRUE(app.rewarded(1));
    EXPECT_EQ(app.startsOf("starWin", before), 1);
    for (auto name : {"zorviPage01", "lugePage01", "cochonPage01", "solCreuse", "bullePage01"})
        EXPECT_EQ(page.child(name).currentFrame(), 2) << name << " not in its second pose";
    EXPECT_EQ(app.narrationFrame(1), 2);
    EXPECT_EQ(app.shown(1, allHotspots), afterSet) << "the swap shows the wrong hotspots";
}

// Counting belongs to the touch event and not to the frame. Two taps before a single frame must
// both be kept, which a target sampled once a frame could not do.
TEST(Story4Page01, FingersLandingBetweenTwoFramesCountOneEach) {
    Story4 app;
    auto& page = app.pageAs<page01_496>(1);
    app.tap(page.child("ACTsolNeigePage01"));
    app.tap(page.child("ACTsolNeigePage01"));
    app.frames(1);
    ASSERT_EQ(page.i, 2);
    // Fingers 2 and 3 land with no frame between them, so the counter goes from 2 to 4 and the
    // check never meets the value 3. The timer starts only if the check accepts a count of 3 or
    // more; a test for equality would leave the page unfinished.
    app.down(page.child("ACTsolNeigePage01"), 2);
    app.down(page.child("ACTsolNeigePage01"), 3);
    EXPECT_EQ(page.i, 4) << "two fingers at once did not count two";
    app.frames(1);
    EXPECT_TRUE(page.timerStarWin->running()) << "a count past 3 was not seen as done";
}

TEST(Story4Page01, TouchesAfterTheThirdStillRubButTheRewardRunsOnce) {
    Story4 app;
    auto& page = app.pageAs<page01_496>(1);
    const auto before = app.mark();
    // clearSnow accounts for three of the five touches expected below; the two taps that follow it
    // make up the rest.
    clearSnow(app);
    app.frames(1);
    app.tap(page.child("ACTsolNeigePage01")); // during the delay
    app.wait(1600);
    app.tap(page.child("ACTsolNeigePage01")); // after it
    // Long enough for a second 1500 ms delay to run out, so a success wrongly started by the fifth
    // touch would show up in the count of starWin.
    app.wait(2000);
    EXPECT_EQ(page.i, 5) << "the counter has no upper bound";
    EXPECT_EQ(app.startsOf("frotter", before), 5) << "every touch rubs";
    EXPECT_EQ(page.child("neige").currentFrame(), page.child("neige").totalFrames())
        << "the snow left its last frame";
    EXPECT_EQ(app.startsOf("starWin", before), 1) << "the success ran again";
}

TEST(Story4Page01, TheSwapShowsTheGroundHotspotAgainEvenWhileItsSoundPlaysOrAfterAStop) {
    for (bool stopAll : {false, true}) {
        SCOPED_TRACE(stopAll ? "after a stop of every sound" : "while its sound plays");
        // At 10000 ms the ground's sound outlasts the whole scenario of about 1600 ms, so its end
        // cannot bring the hotspot back. Only the swap is left to do it.
        Story4 app(withSoundLengths({{"neige", 10000}}));
        auto& page = app.pageAs<page01_496>(1);
        app.tap(page.child("ACTsolPage01"));
        app.tap(page.child("ACTzorviPage01"));
        ASSERT_FALSE(page.child("ACTsolPage01").visible());
        if (stopAll)
            app.runtime().deactivate();
        clearSnow(app);
        app.wait(1000);
        EXPECT_FALSE(page.child("ACTsolPage01").visible()) << "back before its sound ended";
        // Without the stop, the hero's sound has ended within the second and his hotspot is back.
        // After the stop, that playback never came to its end, so the hotspot is still hidden.
        EXPECT_EQ(page.child("ACTzorviPage01").visible(), !stopAll)
            << "the hero's hotspot did not follow its own playback";
        app.wait(600);
        ASSERT_TRUE(app.rewarded(1));
        EXPECT_TRUE(page.child("ACTsolPage01").visible()) << "the swap did not show it again";
    }
}

// Both hotspots start the same sound, 500 ms apart, so a page that tracked playbacks by sound name
// would mix them up. At 1020 ms the sled's playback is over while the ground's is only 520 ms old;
// at 1520 ms the ground's is over too. The steps rely on a default sound length between those two
// ages.
TEST(Story4Page01, EachSnowHotspotComesBackAtTheEndOfItsOwnPlayback) {
    Story4 app;
    auto& page = app.pageAs<page01_496>(1);
    auto& sled = page.child("ACTlugePage01");
    auto& ground = page.child("ACTsolPage01");
    const auto before = app.mark();
    app.tap(sled);
    app.wait(500);
    app.tap(ground);
    EXPECT_EQ(app.startsOf("neige", before), 2) << "the second touch did not start its own sound";
    app.wait(520);
    EXPECT_TRUE(sled.visible()) << "the sled's hotspot waited on the newer playback";
    EXPECT_FALSE(ground.visible()) << "the ground's hotspot came back with the sled's sound";
    app.wait(500);
    EXPECT_TRUE(ground.visible());
}

TEST(Story4Page01, AReturnBuildsThePageAfreshAndALeftDelayStillEndsWithItsStar) {
    Story4 app;
    // The pointer is still read after the story has moved on, so the test depends on the left page
    // staying alive until its delay has run out.
    auto* old = &app.pageAs<page01_496>(1);
    clearSnow(app);
    // This frame lets the check start the delay. Leaving before it would test a page whose timer
    // had not begun.
    app.frames(1);
    app.next();
    const auto before = app.mark();
    app.wait(1600);
    EXPECT_EQ(app.startsOf("starWin", before), 1) << "the left page's reward was not heard";
    EXPECT_EQ(old->child("solCreuse").currentFrame(), 2) << "the left page's delay end did not run";
    app.previous();
    app.frames(1);
    auto& page = app.pageAs<page01_496>(1);
    ASSERT_NE(&page, old) << "the page was not built again";
    EXPECT_EQ(page.i, 0);
    for (auto name : {"neige", "solCreuse", "zorviPage01", "cochonPage01", "lugePage01"})
        EXPECT_EQ(page.child(name).currentFrame(), 1) << name << " not as placed";
    EXPECT_EQ(app.narrationFrame(1), 1);
    EXPECT_EQ(app.shown(1, allHotspots), beforeSet);
    // The reward belongs to the page object: the star heard from the left page must not mark the
    // new one as rewarded.
    EXPECT_FALSE(app.rewarded(1));
}

// The counter on its own, as story 5 uses it: the page's actions run before the count, a hidden
// target takes no touches, and an unhooked counter counts no more.
TEST(TapCounter, RunsThePageActionsFirstCountsOnlyShownTouchesAndStopsWhenUnhooked) {
    Story4 app;
    auto& page = app.page(1);
    // A clip without hotspot of its own, so that nothing but the counter answers it.
    auto& target = page.child("ACTsol02Page01");
    target.setVisible(true);
    // The counter writes into this variable rather than keeping a number of its own, so it is
    // declared first and outlives the counter.
    int count = 0;
    std::vector<int> seenByActions;
    pages::TapCounter counter(page, target, count, 3);
    counter.subscribe([&](rt::TouchEvent&) { seenByActions.push_back(count); });
    // The same action is hooked twice, yet seenByActions ends with one entry a touch. The first
    // touch records 0 and then makes the count 1, the second records 1 and makes it 2.
    counter.subscribe([&](rt::TouchEvent&) { seenByActions.push_back(count); });
    app.down(target, 1);
    app.down(target, 2);
    EXPECT_EQ(count, 2) << "a second subscription counted twice";
    EXPECT_EQ(seenByActions, (std::vector<int>{0, 1})) << "the count rose before the actions";
    EXPECT_FALSE(counter.reached());
    target.setVisible(false);
    // Every touch in this test uses a new finger number and none is lifted, so the count depends
    // on landings alone. This one falls on a hidden target and leaves it at 2, which is why finger
    // 4 is the one that reaches the limit of 3.
    app.down(target, 3);
    EXPECT_EQ(count, 2) << "a hidden target counted a touch";
    target.setVisible(true);
    app.down(target, 4);
    EXPECT_TRUE(counter.reached());
    counter.unsubscribe();
    EXPECT_FALSE(counter.subscribed());
    app.down(target, 5);
    EXPECT_EQ(count, 3) << "an unhooked counter still counts";
}

} // namespace
