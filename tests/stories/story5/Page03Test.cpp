// Story 5 page 3: three one-shot task taps on the friends' hotspots, each run before the hush on
// the same touch; the bubble and the narration wait for the delay's end.
#include "Story5Harness.h"

#include "stories/story5/page03_759.h"

namespace {

using namespace story5test;

// One row drives one pass of the test below. The flag is a pointer to a member, so the loop can
// read a different bool of the page for each friend without a switch.
struct Friend {
    const char* hotspot;
    const char* character;
    const char* hush;
    bool page03_759::*flag;
};

// The rabbit and the pig share chht01 while the hero has chht02, so a count of chht01 cannot tell
// which of those two was touched.
const Friend friends[] = {
    {"ACTzorviPage03", "zorviPage03", "chht02", &page03_759::amis1Trouver},
    {"ACTlapinPage03", "lapinPage03", "chht01", &page03_759::amis2Trouver},
    {"ACTcochonPage03", "cochonPage03", "chht01", &page03_759::amis3Trouver},
};

TEST(Story5Page03, AFriendIsFoundAtItsFirstTouchOnlyAndThenOnlyHushes) {
    for (const auto& f : friends) {
        // The checks of all three passes sit on the same source lines, so the trace puts the
        // hotspot's name into a failure message.
        SCOPED_TRACE(f.hotspot);
        // A new app for each friend keeps the flags and sounds of one pass out of the next.
        Story5 app;
        app.toPage(3);
        auto& page = app.pageAs<page03_759>(3);
        auto& hotspot = page.child(f.hotspot);
        // The mark is not moved later in the pass, so the hush counts are running totals: 1 after
        // the first tap and 2 after the second.
        const auto before = app.mark();
        app.tap(hotspot);
        EXPECT_TRUE(page.*f.flag);
        EXPECT_EQ(page.child(f.character).currentFrame(), 2);
        EXPECT_FALSE(hotspot.visible()) << "the hotspot stays shown while its hush plays";
        EXPECT_EQ(app.startsOf(f.hush, before), 1);
        app.wait(1010);
        // This stops the test instead of going on, because the second tap below needs the hotspot
        // back on the page.
        ASSERT_TRUE(hotspot.visible()) << "the hotspot did not come back after its hush";
        // The task tap is gone: a second touch only hushes again.
        page.child(f.character).gotoAndStop(1);
        app.tap(hotspot);
        // The friend was put back on frame 1 by hand just before the tap. Left on frame 2, he
        // would look the same whether or not he was found again.
        EXPECT_EQ(page.child(f.character).currentFrame(), 1) << "the friend was found twice";
        EXPECT_EQ(app.startsOf(f.hush, before), 2);
    }
}

TEST(Story5Page03, TheRabbitAndThePigHushTogetherAndComeBackEachAtItsOwnEnd) {
    Story5 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_759>(3);
    const auto before = app.mark();
    app.tap(page.child("ACTlapinPage03"));
    // The two hushes are started 400 ms apart so that their ends fall at different times and can
    // be told apart.
    app.wait(400);
    app.tap(page.child("ACTcochonPage03"));
    EXPECT_EQ(app.startsOf("chht01", before), 2);
    // This is 400 + 610 = 1010 ms after the rabbit's touch, but only 610 ms after the pig's, so
    // the first hush is over and the second still plays.
    app.wait(610);
    EXPECT_TRUE(page.child("ACTlapinPage03").visible());
    EXPECT_FALSE(page.child("ACTcochonPage03").visible())
        << "the pig came back at the rabbit's end";
    app.wait(400);
    EXPECT_TRUE(page.child("ACTcochonPage03").visible());
}

TEST(Story5Page03, TheBubbleAndTheNarrationWaitForTheDelayInAnyOrderOfFinding) {
    Story5 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_759>(3);
    EXPECT_FALSE(page.child("bullePage03").visible()) << "the bubble shows before the task";
    // The order is pig, hero, rabbit, which differs from the order of the flags amis1 to amis3.
    for (const char* hotspot : {"ACTcochonPage03", "ACTzorviPage03", "ACTlapinPage03"})
        app.tap(page.child(hotspot));
    // The taps set the flags, but it takes a frame to notice that all three are set and start the
    // timer.
    EXPECT_FALSE(page.timerStarWin->running()) << "detection came before a frame";
    app.frames(1);
    EXPECT_TRUE(page.timerStarWin->running());
    const auto before = app.mark();
    // 570 ms and then 40 ms put the delay's end between 570 and 610 ms after detection.
    app.wait(570);
    EXPECT_FALSE(page.child("bullePage03").visible());
    EXPECT_EQ(app.narrationFrame(3), 1);
    EXPECT_FALSE(app.rewarded(3));
    app.wait(40);
    EXPECT_TRUE(page.child("bullePage03").visible());
    EXPECT_EQ(page.child("bullePage03").currentFrame(), 1) << "the bubble changed its frame";
    EXPECT_EQ(app.narrationFrame(3), 2);
    EXPECT_TRUE(app.rewarded(3));
    EXPECT_EQ(app.startsOf("starWin", before), 1);
}

TEST(Story5Page03, ComingBackMeansFindingTheFriendsAgain) {
    Story5 app;
    app.toPage(3);
    findFriends(app);
    // The first visit runs past its delay, so its reward has been given before the page is left.
    app.wait(700);
    app.next();
    app.previous();
    app.frames(1);
    // The page is fetched after the return, so the checks read the page now shown and not the one
    // that was left.
    auto& page = app.pageAs<page03_759>(3);
    EXPECT_FALSE(page.amis1Trouver || page.amis2Trouver || page.amis3Trouver);
    EXPECT_FALSE(page.child("bullePage03").visible());
    EXPECT_EQ(page.child("zorviPage03").currentFrame(), 1);
    EXPECT_FALSE(app.rewarded(3));
    findFriends(app);
    EXPECT_TRUE(page.amis1Trouver && page.amis2Trouver && page.amis3Trouver);
}

} // namespace
