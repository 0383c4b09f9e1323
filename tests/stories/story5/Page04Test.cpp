// Story 5 page 4: the hero dozes off by himself, every touch wakes him and counts, a re-doze
// count puts him back to sleep; three counted touches put everyone to bed.
#include "Story5Harness.h"

#include "stories/story5/page04_776.h"

namespace {

using namespace story5test;

// These frame numbers hold for the hero, and the detection test below uses the second one for the
// rabbit and the pig too.
constexpr int awake = 1;
constexpr int asleep = 2;

TEST(Story5Page04, LeftAloneTheHeroDozesOffAfterThreeSecondsAndNothingElseHappens) {
    Story5 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_776>(4);
    auto& hero = page.child("zorviPage04");
    EXPECT_EQ(hero.currentFrame(), awake) << "the hero does not open awake";
    // 2950 ms and then 100 ms bracket the three seconds: still awake before them, asleep at 3050
    // ms.
    app.wait(2950);
    EXPECT_EQ(hero.currentFrame(), awake) << "the hero fell asleep before three seconds";
    app.wait(100);
    EXPECT_EQ(hero.currentFrame(), asleep);
    // Ten more seconds show that the doze by itself neither counts as a touch nor leads to the
    // reward.
    app.wait(10000);
    EXPECT_EQ(page.i, 0);
    EXPECT_FALSE(app.rewarded(4));
    EXPECT_EQ(page.child("lapinPage04").currentFrame(), 1);
}

TEST(Story5Page04, AnEarlyTouchCountsAndTheDozeStillComesThenTheReDoze) {
    // The sound lasts 3000 ms, longer than the two-second re-doze, so when the hotspot returns it
    // is the re-doze that showed it and not the end of the sound.
    Story5 app(soundLengths({{"zorviNormal", 3000}}));
    app.toPage(4);
    auto& page = app.pageAs<page04_776>(4);
    auto& hero = page.child("zorviPage04");
    auto& hotspot = page.child("ACTzorviPage04");
    app.wait(1900); // the page was built in the last frame
    app.tap(hotspot);
    EXPECT_EQ(page.i, 1);
    EXPECT_EQ(hero.currentFrame(), awake);
    EXPECT_FALSE(hotspot.visible());
    // The touch came at about 1900 ms, so this reaches 3100 ms, past the opening doze at 3000 ms.
    // The touch did not cancel that timer.
    app.wait(1200);
    EXPECT_EQ(hero.currentFrame(), asleep) << "the doze timer did not put him to sleep";
    EXPECT_FALSE(hotspot.visible());
    // The hero is woken by hand, since the end of the re-doze could not be seen on a hero already
    // asleep.
    hero.gotoAndStop(awake);
    // The re-doze ends two seconds after the touch, at about 3900 ms. This wait stops at 3800 ms
    // and the next at 3950 ms, while the sound would run on to 4900 ms.
    app.wait(700);
    EXPECT_EQ(hero.currentFrame(), awake) << "the re-doze count ended early";
    app.wait(150);
    EXPECT_EQ(hero.currentFrame(), asleep) << "the re-doze count did not end two seconds on";
    EXPECT_TRUE(hotspot.visible()) << "the re-doze did not show the hotspot";
}

TEST(Story5Page04, ATouchWhileTheReDozeRunsDoesNotRestartIt) {
    // A sound of 500 ms brings the hotspot back well within the two seconds, which makes room for
    // a second touch while the re-doze still runs.
    Story5 app(soundLengths({{"zorviNormal", 500}}));
    app.toPage(4);
    auto& page = app.pageAs<page04_776>(4);
    auto& hero = page.child("zorviPage04");
    auto& hotspot = page.child("ACTzorviPage04");
    // The opening doze is let pass first, so that later in this test the re-doze alone can put him
    // to sleep.
    app.wait(3100);
    ASSERT_EQ(hero.currentFrame(), asleep);
    app.tap(hotspot);
    app.wait(600);
    EXPECT_TRUE(hotspot.visible()) << "the hotspot is not back when its sound ended";
    EXPECT_EQ(hero.currentFrame(), awake);
    app.wait(1200); // 1.8 s after the first touch
    app.tap(hotspot);
    EXPECT_EQ(page.i, 2) << "a touch while awake did not count";
    EXPECT_EQ(hero.currentFrame(), awake);
    // This is 2050 ms after the first touch and 250 ms after the second. A count restarted by the
    // second touch would end at about 3800 ms, and he would still be awake here.
    app.wait(250);
    EXPECT_EQ(hero.currentFrame(), asleep)
        << "the second touch restarted the re-doze count instead of letting it run on";
}

TEST(Story5Page04, ThreeCountedTouchesPutEveryoneToSleepAtTheNextFrame) {
    Story5 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_776>(4);
    putEveryoneToBed(app);
    EXPECT_EQ(page.i, 3);
    // The third touch wakes him like the others. The counter stands at 3, but nobody is put to bed
    // until the next frame looks at it.
    EXPECT_EQ(page.child("zorviPage04").currentFrame(), awake) << "the third touch woke him";
    // The mark comes after the three counted touches, so their sounds stay out of the snore count
    // here and out of the zorviNormal count at the end.
    const auto before = app.mark();
    app.frames(1);
    for (const char* who : {"zorviPage04", "lapinPage04", "cochonPage04"})
        EXPECT_EQ(page.child(who).currentFrame(), asleep) << who << " is not asleep at detection";
    EXPECT_EQ(app.startsOf("ronfler", before), 1);
    EXPECT_EQ(page.i, 0) << "the counter was not set back at detection";
    // From now on a touch on the hero only plays his sound.
    app.wait(1010);
    // The hotspot is hidden while the sound of the third touch plays, and the tap below needs it
    // back.
    ASSERT_TRUE(page.child("ACTzorviPage04").visible());
    app.tap(page.child("ACTzorviPage04"));
    // The counter was set back to 0 at detection, so a touch that still counted would show as 1.
    EXPECT_EQ(page.i, 0) << "a touch after detection still counted";
    EXPECT_EQ(page.child("zorviPage04").currentFrame(), asleep);
    EXPECT_EQ(app.startsOf("zorviNormal", before), 1);
}

TEST(Story5Page04, TheDelayEndDarkensTheRoomAndShowsTheSleepersHotspot) {
    Story5 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_776>(4);
    putEveryoneToBed(app);
    app.frames(1);
    // The delay's end is caught between 570 and 610 ms, with the checks before it proving that
    // nothing was shown early.
    app.wait(570);
    EXPECT_FALSE(app.rewarded(4));
    EXPECT_FALSE(page.child("ACTtousDortPage04").visible());
    app.wait(40);
    EXPECT_TRUE(app.rewarded(4));
    EXPECT_TRUE(page.child("ACTtousDortPage04").visible());
    for (const char* hotspot : {"ACTzorviPage04", "ACTlapinPage04", "ACTcochonPage04"})
        EXPECT_EQ(page.child(hotspot).currentFrame(), 2) << hotspot << " not on its frame 2";
    // The check is for at least frame 2, because the darkness is a running clip and its exact
    // frame depends on how many frames have passed since the delay ended.
    EXPECT_GE(page.child("noir").currentFrame(), 2) << "the darkness did not run";
    EXPECT_EQ(page.child("bullePage04").currentFrame(), 2);
    EXPECT_EQ(app.narrationFrame(4), 3) << "the narration goes straight to its third frame";
}

TEST(Story5Page04, TheSleepersHotspotSnoresOverTheDetectionsSnore) {
    // The snore is made to last 2000 ms so that the one started at detection is still playing when
    // the sleepers' hotspot appears and is touched.
    Story5 app(soundLengths({{"ronfler", 2000}}));
    app.toPage(4);
    auto& page = app.pageAs<page04_776>(4);
    putEveryoneToBed(app);
    app.frames(1);
    // This goes just past the delay's end, which is when the sleepers' hotspot is shown.
    app.wait(620);
    const auto before = app.mark();
    auto& sleepers = page.child("ACTtousDortPage04");
    app.tap(sleepers);
    EXPECT_EQ(app.startsOf("ronfler", before), 1);
    // The detection's snore is now 620 + 1400 = 2020 ms old and has ended, while the one from the
    // touch is at 1400 ms and still keeps the hotspot hidden.
    app.wait(1400);
    EXPECT_FALSE(sleepers.visible()) << "the detection's snore ending showed the hotspot";
    // 1400 + 620 = 2020 ms after the touch, its own snore has ended and the hotspot returns.
    app.wait(620);
    EXPECT_TRUE(sleepers.visible());
}

TEST(Story5Page04, AStopOfEverySoundHidesTheHeroOnlyUntilTheReDoze) {
    Story5 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_776>(4);
    auto& hotspot = page.child("ACTzorviPage04");
    app.tap(hotspot);
    app.wait(300);
    app.runtime().deactivate();
    // 300 + 800 = 1100 ms after the touch the sound would have ended had it played on. Being
    // stopped is not the same as ending, so the hotspot stays hidden.
    app.wait(800);
    EXPECT_FALSE(hotspot.visible()) << "a stopped sound showed its hotspot";
    // Now 2100 ms after the touch, the two-second re-doze is over and has shown the hotspot.
    app.wait(1000);
    EXPECT_TRUE(hotspot.visible()) << "the re-doze did not bring the hero's hotspot back";
}

TEST(Story5Page04, ALeftPageDozesOnUnseenAndAReturnStartsAwakeWithANewDoze) {
    Story5 app;
    app.toPage(4);
    auto& left = app.pageAs<page04_776>(4);
    // The handle also keeps the reference valid for the reads below, and because the old page
    // still holds its memory, the new one cannot get the same address and blur the comparison.
    auto keep = left.sharedAs<rt::Clip>(); // the left page lives on through its timers
    app.tap(left.child("ACTzorviPage04"));
    app.next();
    app.previous();
    app.frames(1);
    auto& page = app.pageAs<page04_776>(4);
    ASSERT_NE(&page, &left) << "the return did not build a new page";
    EXPECT_EQ(page.i, 0);
    EXPECT_EQ(page.child("zorviPage04").currentFrame(), awake);
    // The touch on the left page is now just over two seconds old, so its re-doze has ended, while
    // the new page's three-second doze has not.
    app.wait(2000);
    EXPECT_EQ(left.child("zorviPage04").currentFrame(), asleep)
        << "the left page's re-doze did not end";
    EXPECT_EQ(page.child("zorviPage04").currentFrame(), awake)
        << "the old timers reached the new page";
    // 2000 + 1050 = 3050 ms after the return, the new page's own doze is over.
    app.wait(1050);
    EXPECT_EQ(page.child("zorviPage04").currentFrame(), asleep);
}

} // namespace
