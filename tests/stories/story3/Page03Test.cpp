// Story 3 page 3: the pig slides along its line; the push sound plays at the first frame it is
// held; reaching the fire starts the melt 20 ms later and the reward 4160 ms later.
#include "Story3Harness.h"

#include "pages/DropTest.h"
#include "stories/story3/page03_406.h"

namespace {

using namespace story3test;

// Holds the pig and steps it right, a frame per 10 units, until the first frame whose test sees
// it on the fire's zone; the detection must come in that very frame. Returns the finger's point.
rt::Point pushUntilDetected(Story3& app, page03_406& page) {
    auto& pig = page.child("cochonPage03");
    auto at = app.centreOf(pig);
    app.runtime().touchDown(1, at.x, at.y);
    // Sixty steps of 10 move the finger 600 units, more than the 500 the pig can travel. If the
    // zone is never met the loop ends with the timer stopped, which the callers check for.
    for (int steps = 0; steps < 60; ++steps) {
        at.x += 10;
        app.runtime().touchMove(1, at.x, at.y);
        // The overlap is read after the move and before the frame, so it is what that frame is
        // about to see. Comparing it with the timer catches a detection that comes a frame early
        // as well as one that comes late.
        const bool over = pages::dropTest(pig, page.child("zonePage03"));
        app.frames(1);
        EXPECT_EQ(page.timerObjet2->running(), over)
            << "the detection did not come at the first frame of the overlap";
        if (over)
            break;
    }
    return at;
}

TEST(Story3Page03, ThePigStaysOnItsLineWhereverTheFingerGoes) {
    struct Push {
        const char* what;
        double dx, dy;
        double x; // where the pig's origin ends
    };
    const Push pushes[] = {
        {"far left", -400, 0, 75},      {"up and right", 200, -300, 275},
        {"down", 0, 300, 75},           {"far right and down", 900, 250, 575},
        {"a little right", 60, 0, 135},
    };
    for (const auto& push : pushes) {
        // A new app for each push puts the pig back at x 75, so the expected ends do not build on
        // one another.
        Story3 app;
        app.toPage(3);
        auto& pig = app.on(3, "cochonPage03");
        const auto from = app.centreOf(pig);
        app.slide(1, from, {from.x + push.dx, from.y + push.dy});
        // The pig starts at 75 and takes only the sideways part of the move, held between 75 and
        // 575. A push of 200 ends at 275, one of 900 would reach 975 and stops at 575, and one of
        // -400 stays at 75.
        EXPECT_DOUBLE_EQ(pig.x(), push.x) << push.what;
        EXPECT_GE(pig.y(), 350) << push.what;
        EXPECT_LE(pig.y(), 351) << push.what;
    }
}

TEST(Story3Page03, ThePushSoundPlaysOncePerVisitAtTheFirstFrameOfAHold) {
    Story3 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_406>(3);
    auto& pig = page.child("cochonPage03");
    const auto before = app.mark();
    app.tap(pig); // down and up between two frames: the cue never sees the flag
    app.frames(2);
    EXPECT_EQ(app.startsOf("pousser", before), 0) << "a hold shorter than a frame was heard";
    app.down(pig);
    // The flag is raised by the touch itself, but the sound waits for the next frame to read it.
    // That is why the quick tap above was silent.
    EXPECT_TRUE(page.cochonPousser);
    EXPECT_EQ(app.startsOf("pousser", before), 0) << "the push sound came with the finger down";
    app.frames(1);
    EXPECT_EQ(app.startsOf("pousser", before), 1);
    app.up(pig);
    EXPECT_FALSE(page.cochonPousser);
    app.down(pig);
    app.frames(3);
    app.up(pig);
    // The count still runs from the first mark, so 1 means that the longer second hold added
    // nothing.
    EXPECT_EQ(app.startsOf("pousser", before), 1) << "a second hold pushed the sound again";
}

TEST(Story3Page03, ReachingTheFireWhileHeldStartsTheMeltAndTheDelayAtThatFrame) {
    Story3 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_406>(3);
    auto& pig = page.child("cochonPage03");
    const auto before = app.mark();
    const auto from = pushUntilDetected(app, page);
    ASSERT_TRUE(page.timerObjet2->running()) << "the pig never reached the fire";
    // The detection clears the flag although the finger is still down. Sliding must therefore not
    // depend on it, as the move below shows.
    EXPECT_FALSE(page.cochonPousser) << "the detection leaves the flag set";
    EXPECT_EQ(pig.currentFrame(), 1) << "the pig thawed at the detection";
    EXPECT_TRUE(page.child("ACTzorviPage03").visible());
    // The finger goes on sliding the pig back out of the zone before the melt.
    app.runtime().touchMove(1, from.x - 300, from.y);
    // 40 ms is well past the 20 ms delay, so the melt has begun by the checks that follow.
    app.wait(40);
    // The pig was at 575 at most when detected, so following the finger 300 units left brings it
    // to 275 or less. A pig that had stopped following would still be near the fire.
    EXPECT_LT(pig.x(), 300) << "the held pig stopped following after the detection";
    EXPECT_GE(pig.currentFrame(), 2) << "the melt did not start away from the fire";
    EXPECT_EQ(app.startsOf("fondre", before), 1);
    EXPECT_FALSE(page.child("ACTzorviPage03").visible());
    EXPECT_TRUE(page.child("ACTzorvi02Page03").visible());
    EXPECT_TRUE(page.child("ACTcochonPage03").visible());
    EXPECT_EQ(app.narrationFrame(3), 1) << "the narration moved at the melt";
    app.runtime().touchUp(1, app.centreOf(pig).x, app.centreOf(pig).y);
    const double x = pig.x();
    // A second finger tries from the pig's new place. From below 300 there is room for 200 more
    // units on the line, so a pig that could still be held would visibly move.
    app.slide(2, app.centreOf(pig), {app.centreOf(pig).x + 200, app.centreOf(pig).y});
    EXPECT_DOUBLE_EQ(pig.x(), x) << "the pig was picked up again after the finger lifted";
    app.runtime().touchUp(2, 0, 0);
}

TEST(Story3Page03, TheRewardComes4160MsAfterTheDetectionAndHotspotsAnswerMeanwhile) {
    Story3 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_406>(3);
    const auto before = app.mark();
    pushUntilDetected(app, page);
    ASSERT_TRUE(page.timerObjet2->running());
    // The clock is read just after the frame that made the detection, so the elapsed time is that
    // of the delay alone.
    const auto start = app.runtime().nowUs();
    // The finger lifts before the melt is due, and the delay has to run on without it.
    app.runtime().touchUp(1, 0, 0);
    app.tap(page.child("ACTcheminee"));
    app.wait(1000);
    app.tap(page.child("ACTzorvi02Page03"));
    EXPECT_EQ(app.startsOf("cheminee", before), 1);
    EXPECT_EQ(app.startsOf("zorviRire", before), 1);
    // The 5 second limit, in microseconds, ends the loop if the reward never comes, and the
    // assertion after it then reports the failure.
    while (!app.rewarded(3) && app.runtime().nowUs() - start < 5'000'000)
        app.frames(1);
    ASSERT_TRUE(app.rewarded(3));
    const auto elapsedMs = (app.runtime().nowUs() - start) / 1000;
    // Time moves a whole frame at a time here, so the reward cannot be seen at exactly 4160 ms.
    // Anything from 4126 to 4194 is accepted.
    EXPECT_GE(elapsedMs, 4160 - 34) << "rewarded early";
    EXPECT_LE(elapsedMs, 4160 + 34) << "rewarded late";
    EXPECT_EQ(page.child("zorviPage03").currentFrame(), 2);
    EXPECT_EQ(page.child("bullePage03").currentFrame(), 2);
    EXPECT_EQ(app.narrationFrame(3), 2);
    EXPECT_EQ(app.startsOf("starWin", before), 1);
    EXPECT_EQ(app.startsOf("fondre", before), 1) << "the melt did not run exactly once";
}

TEST(Story3Page03, LeavingBetweenTheDetectionAndTheMeltStillThawsTheLeftPig) {
    Story3 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_406>(3);
    const auto at = pushUntilDetected(app, page);
    app.runtime().touchUp(1, at.x, at.y);
    // The mark is taken after the detection and before leaving, so a melt heard from here on is
    // one that ran with page 4 already open.
    const auto before = app.mark();
    app.next(); // no time passes: the melt is still 20 ms away
    ASSERT_EQ(app.story().currentFrame(), 4);
    EXPECT_EQ(app.startsOf("fondre", before), 0);
    app.wait(40);
    EXPECT_EQ(app.startsOf("fondre", before), 1) << "the left page's melt was not heard";
    // The page reference is still used after the story has moved on, because the thaw is expected
    // on the left page's own clips.
    EXPECT_GE(page.child("cochonPage03").currentFrame(), 2) << "the left pig did not thaw";
    EXPECT_TRUE(page.child("ACTcochonPage03").visible());
    // Together with the 40 ms above this makes 4240, past the 4160 ms success. The star sound
    // still plays once, but the reward must not land on the page now open.
    app.wait(4200);
    EXPECT_EQ(app.startsOf("starWin", before), 1);
    EXPECT_FALSE(app.rewarded(4)) << "page 4 was rewarded for the left page";
}

} // namespace
