// Story 2 pages 2 and 3: the snowball on its rolling track, its size steps, its rolling sound cue
// and its goal; the same behaviour on both pages, each with its own values.
#include "Story2Harness.h"

#include "pages/DropTest.h"
#include "pages/RollingTrack.h"
#include "runtime/Timer.h"
#include "stories/story2/page02_263.h"
#include "stories/story2/page03_283.h"

#include <ostream>
#include <utility>
#include <vector>

namespace {

using namespace story2test;

// Runs one set of tests on both rolling pages, with a Track holding what differs: the side of the
// goal, the size steps and the cue band. A touch on the ball plays neige and starts a check that
// runs each frame, sets the ball's size and the cue flag, and stops at the goal by starting a
// half-second delay whose end swaps the page and rewards it. Dragging is separate from that check,
// so a ball can slide without it, and the cue reads its flag before the check in the same frame.
struct Track {
    int page;
    const char* suffix;    // "Page02"
    double start;          // the ball's scene place
    double goalEnd;        // the end of the track on the goal's side
    double awayFromGoal;   // off the goal, inside the track
    double outsideCueBand; // a place where the rolling check sets no cue flag
    int awayFromGoalSize;  // the size frame of the ball at awayFromGoal
    // Where the ball is rolled, in this order, and the size frame it then shows.
    std::vector<std::pair<double, int>> sizes;
};

// Names the page in GoogleTest's failure output, where the parameter is printed through this
// operator.
std::ostream& operator<<(std::ostream& out, const Track& t) {
    return out << "story 2 page " << t.page;
}

// The steps are 75 wide and start at 450: 524 is still size 2, 525 is size 3, and 750 and beyond
// is size 6. Nothing sets size 1 again, so after 460 the places 449 and 390 keep size 2. That
// makes the order of the list part of the expectation.
const Track firstBall{2,
                      "Page02",
                      400,
                      900,
                      700,
                      400,
                      5,
                      {{440, 1},
                       {450, 2},
                       {524, 2},
                       {525, 3},
                       {599, 3},
                       {600, 4},
                       {675, 5},
                       {749, 5},
                       {750, 6},
                       {880, 6},
                       {700, 5},
                       {460, 2},
                       {449, 2},
                       {390, 2}}};
// This ball rolls left, in steps 78 wide: 672 and above is size 1, 594 to 671 size 2, and so on
// down to size 6 from 359. Unlike on the other page, rolling back to 700 gives size 1 again. The
// start at 720 already lies in the cue band, so outsideCueBand is a different place, 600.
const Track secondBall{3,
                       "Page03",
                       720,
                       200,
                       500,
                       600,
                       4,
                       {{720, 1},
                        {672, 1},
                        {671, 2},
                        {594, 2},
                        {593, 3},
                        {516, 3},
                        {438, 4},
                        {437, 5},
                        {360, 5},
                        {359, 6},
                        {282, 6},
                        {281, 6},
                        {300, 6},
                        {400, 5},
                        {700, 1},
                        {750, 1}}};

class RollingPage : public ::testing::TestWithParam<Track> {
protected:
    // Both pointers belong to the clips of the current visit. Coming back to the page builds new
    // ones, so a test that leaves and returns has to fetch them again before using them.
    void SetUp() override {
        app.toPage(GetParam().page);
        ball = &app.on(GetParam().page, "boule");
        size = &app.on(GetParam().page, "boule.bouleTaille");
    }
    rt::Clip& on(std::string_view path) { return app.on(GetParam().page, path); }
    std::string named(const char* stem) { return stem + std::string(GetParam().suffix); }
    // The two page classes share no type that exposes their track, so the page number picks the
    // class; the same holds for the timer and the cue flag below.
    const pages::RollingTrack& track() {
        return GetParam().page == 2 ? *app.pageAs<page02_263>(2).boule
                                    : *app.pageAs<page03_283>(3).boule;
    }
    // This timer is started by the goal test, so its running state is how the tests see that the
    // goal was reached.
    rt::Timer& delay() {
        return GetParam().page == 2 ? *app.pageAs<page02_263>(2).timerStarWin
                                    : *app.pageAs<page03_283>(3).timerStarWin;
    }
    // Set by the rolling check and read by the one-time sound cue; the two pages give the field
    // different names.
    bool cueFlag() {
        return GetParam().page == 2 ? app.pageAs<page02_263>(2).bouleSon
                                    : app.pageAs<page03_283>(3).bouleSon2;
    }
    // The result depends on the ball's size frame as well as its place, since a bigger ball meets
    // the zone sooner. The temporary name lives until the whole expression ends, so the view
    // passed to on() stays valid.
    bool onGoal() { return pages::dropTest(*ball, on(named("zone3").c_str())); }

    Story2 app;
    rt::Clip* ball = nullptr;
    rt::Clip* size = nullptr;
};

TEST_P(RollingPage, TheBallStartsOffItsGoalOnItsTrackAtItsFirstSize) {
    EXPECT_DOUBLE_EQ(ball->x(), GetParam().start);
    EXPECT_EQ(size->currentFrame(), 1);
    EXPECT_FALSE(onGoal()) << "the ball starts on its goal";
    EXPECT_FALSE(on(named("ACTboule")).visible());
    EXPECT_FALSE(on(named("ACTzorvi02")).visible());
    EXPECT_FALSE(on(GetParam().page == 2 ? "ACTboule" : "ACTboule2").visible());
}

TEST_P(RollingPage, TheSizeFollowsThePositionStepByStepBothWays) {
    auto at = app.touchBall(GetParam().page);
    app.frames(1);
    // One touch serves the whole list, with no lift in between, so each place is reached from the
    // one before it. Going both ways shows that the size is worked out from the position and not
    // counted up along the way.
    for (const auto& [x, frame] : GetParam().sizes) {
        app.rollTo(GetParam().page, 1, at, x);
        ASSERT_DOUBLE_EQ(ball->x(), x);
        EXPECT_EQ(size->currentFrame(), frame) << "with the ball at x " << x;
    }
}

TEST_P(RollingPage, AFastSwipeOverSeveralStepsLandsOnTheSizeOfWhereTheBallThenIs) {
    auto at = app.touchBall(GetParam().page);
    app.frames(1);
    app.runtime().touchMove(1, at.x + 1, at.y);
    // The 1 starts from where the finger now is, and the rest is the distance the ball still has
    // to go, read after the first move so that it holds whether or not that move shifted the ball.
    // With the ball at 400 on page 2 the finger goes 300 further, to bring it to 700.
    at.x += 1 + GetParam().awayFromGoal - ball->x();
    app.runtime().touchMove(1, at.x, at.y); // several steps in one move, no frame between
    ASSERT_DOUBLE_EQ(ball->x(), GetParam().awayFromGoal);
    app.frames(1);
    EXPECT_EQ(size->currentFrame(), GetParam().awayFromGoalSize)
        << "one frame after the swipe the ball does not show the size of where it stands";
    app.lift(1, at);
}

TEST_P(RollingPage, TheBallSlidesOnlyAlongItsLineWhateverTheFingerDoes) {
    auto at = app.touchBall(GetParam().page);
    const double y = ball->y();
    app.runtime().touchMove(1, at.x + 1, at.y);
    app.frames(1);
    // The finger goes far past the left end and 300 down, then far past the right end and up; y
    // may drift by at most 1, and x stops at the bounds of the track.
    app.moveTo(1, {at.x + 1, at.y}, {at.x - 600, at.y + 300}, 30);
    EXPECT_GE(ball->y(), y);
    EXPECT_LE(ball->y(), y + 1);
    const auto bounds = track().style().bounds;
    EXPECT_DOUBLE_EQ(ball->x(), bounds.x) << "the ball does not stop at the left end";
    app.moveTo(1, {at.x - 600, at.y + 300}, {at.x + 900, at.y - 200}, 30);
    EXPECT_DOUBLE_EQ(ball->x(), bounds.right()) << "the ball does not stop at the right end";
}

TEST_P(RollingPage, ReachingTheGoalStartsTheHalfSecondDelayWhoseEndSwapsAndEndsTheBallsSound) {
    const auto before = app.mark();
    auto at = app.touchBall(GetParam().page);
    app.frames(1);
    EXPECT_EQ(app.startsOf("neige", before), 1);
    std::int64_t reached = 0;
    // The finger goes 5 at a time with a frame after each move, so reached is the time of the very
    // frame that started the delay. The 100 rounds cover 500, and the count keeps a ball that
    // never meets its goal from looping forever.
    for (int k = 0; k < 100 && !reached; ++k) {
        at.x += GetParam().goalEnd > ball->x() ? 5 : -5;
        app.runtime().touchMove(1, at.x, at.y);
        app.frames(1);
        if (delay().running())
            reached = app.runtime().nowUs();
    }
    ASSERT_TRUE(reached) << "the ball never reached its goal";
    EXPECT_TRUE(onGoal()) << "the delay started off the goal";
    EXPECT_FALSE(track().rolling()) << "the rolling check goes on after the goal";
    EXPECT_TRUE(ball->visible());
    EXPECT_EQ(app.startsOf("starWin", before), 0);
    // Lifting now shows that the delay needs no finger to run to its end.
    app.lift(1, at);
    app.runtime().advanceTo(reached + 499000);
    EXPECT_FALSE(app.rewarded(GetParam().page));
    app.runtime().advanceTo(reached + 500000);
    EXPECT_TRUE(app.rewarded(GetParam().page));
    EXPECT_EQ(app.startsOf("starWin", before), 1);
    EXPECT_TRUE(on(named("ACTboule")).visible());
    EXPECT_TRUE(on(named("ACTzorvi02")).visible());
    EXPECT_FALSE(on(named("ACTzorvi")).visible());
    EXPECT_TRUE(on(named("ACTsol")).visible());
    EXPECT_EQ(on(named("zorvi")).currentFrame(), 2);
    EXPECT_EQ(app.narrationFrame(GetParam().page), 2);
    EXPECT_EQ(on(named("bulle")).currentFrame(), 1) << "this page leaves its bubble";

    // Done: a touch makes no sound, a move still slides the ball at its last size.
    const int lastSize = size->currentFrame();
    const auto afterReward = app.mark();
    at = app.touchBall(GetParam().page);
    // While the check ran, this place would have set its own size, frame 5 on page 2 and frame 4
    // on page 3. A done page no longer starts the check at a touch, so the size stays.
    app.rollTo(GetParam().page, 1, at, GetParam().awayFromGoal);
    EXPECT_DOUBLE_EQ(ball->x(), GetParam().awayFromGoal) << "the done ball no longer slides";
    EXPECT_EQ(size->currentFrame(), lastSize) << "the done ball still changes size";
    EXPECT_EQ(app.startsOf("neige", afterReward), 0);
    // The ball goes back onto its goal and 1000 ms pass, twice the delay, so a second reward would
    // have been heard.
    app.rollTo(GetParam().page, 1, at, GetParam().goalEnd);
    app.wait(1000);
    EXPECT_EQ(app.startsOf("starWin", afterReward), 0) << "a done page was rewarded again";
}

TEST_P(RollingPage, AFingerThatLiftsWithoutMovingStartsNoDragButTheCheckRunsFromThen) {
    const auto before = app.mark();
    auto at = app.touchBall(GetParam().page);
    app.lift(1, at);
    EXPECT_EQ(app.startsOf("neige", before), 1);
    EXPECT_TRUE(track().rolling());
    // Moved by the scene's own means into another step: the check follows it, no finger needed.
    ball->setX(GetParam().sizes[GetParam().sizes.size() / 2].first);
    app.frames(1);
    EXPECT_EQ(size->currentFrame(), GetParam().sizes[GetParam().sizes.size() / 2].second);
    app.runtime().touchMove(1, at.x + 50, at.y);
    EXPECT_DOUBLE_EQ(ball->x(), GetParam().sizes[GetParam().sizes.size() / 2].first)
        << "a lifted finger still drags the ball";
}

TEST_P(RollingPage, AFingerThatSlidesOntoTheBallDragsItWithoutSoundSizeOrGoal) {
    const auto before = app.mark();
    // Set before the centre and the bounds are read, so both fit the enlarged ball. At its first
    // size the ball might miss the zone, and a delay that does not run would then prove nothing.
    size->gotoAndStop(6); // big enough to meet the goal at the end of the track
    const auto centre = app.centreOf(*ball);
    const bool leftward = GetParam().goalEnd < ball->x();
    // Beside the ball, on the side away from the goal, then onto it and on to the goal.
    const auto box = *ball->bounds();
    // The touch lands 20 outside the ball, so the ball gets no finger-down; that event, and not
    // the drag, is what starts the sound and the check.
    rt::Point at{leftward ? box.right() + 20 : box.x - 20, centre.y};
    app.runtime().touchDown(1, at.x, at.y);
    app.moveTo(1, at, centre, 10);
    at = centre;
    app.rollTo(GetParam().page, 1, at, GetParam().goalEnd);
    EXPECT_DOUBLE_EQ(ball->x(), GetParam().goalEnd) << "the ball did not follow the finger";
    EXPECT_TRUE(onGoal());
    app.frames(2);
    EXPECT_EQ(size->currentFrame(), 6) << "the ball changed size without a finger down on it";
    EXPECT_FALSE(delay().running()) << "the goal test ran without a finger down on the ball";
    EXPECT_EQ(app.startsOf("neige", before), 0);
    EXPECT_EQ(app.startsOf("rouler", before), 0);
}

TEST_P(RollingPage, TheRollingSoundPlaysOnceOnTheFrameAfterTheCueBandIsFirstFound) {
    const auto before = app.mark();
    // Needed on page 3, where the ball starts inside the band and the first check would set the
    // flag at once.
    ball->setX(GetParam().outsideCueBand);
    auto at = app.touchBall(GetParam().page);
    app.frames(3);
    ASSERT_FALSE(cueFlag());
    // Into the band: the cue, subscribed first, sees the flag on the next frame.
    const double band = GetParam().page == 2 ? 450 : 672;
    // The roll ends with a frame in which the cue still reads false and the check then sets the
    // flag. The cue finds it on the following frame, which is why the count is 0 here and 1 after
    // one more frame.
    app.rollTo(GetParam().page, 1, at, band);
    EXPECT_TRUE(cueFlag());
    EXPECT_EQ(app.startsOf("rouler", before), 0) << "the cue ran after the rolling check";
    app.frames(1);
    EXPECT_EQ(app.startsOf("rouler", before), 1);
    // Leaves and enters the band three more times; a cue that has fired stays silent for the rest
    // of the visit.
    for (int k = 0; k < 3; ++k) {
        app.rollTo(GetParam().page, 1, at, GetParam().outsideCueBand);
        app.rollTo(GetParam().page, 1, at, band);
    }
    app.frames(2);
    EXPECT_EQ(app.startsOf("rouler", before), 1) << "the rolling sound played more than once";
}

TEST_P(RollingPage, TouchedDuringTheDelayTheBallChecksAgainAndCanEarnASecondReward) {
    auto at = app.touchBall(GetParam().page);
    app.frames(1);
    app.rollTo(GetParam().page, 1, at, GetParam().goalEnd);
    app.lift(1, at);
    ASSERT_TRUE(delay().running());
    const auto before = app.mark();

    // Still on the goal: the next frame drops the check again, the delay goes on unchanged.
    at = app.touchBall(GetParam().page);
    EXPECT_EQ(app.startsOf("neige", before), 1);
    // A touch during the delay starts the check again, because finger-down stays subscribed until
    // the delay ends.
    EXPECT_TRUE(track().rolling());
    app.frames(1);
    EXPECT_FALSE(track().rolling());
    app.lift(1, at);

    // Rolled off before the next frame: the check outlives the delay and the goal counts again.
    at = app.touchBall(GetParam().page);
    // Twelve moves of 10 take the ball 120 away from the goal with no frame in between. A frame
    // while it was still on the goal would have stopped the check again, as happened just above.
    for (int k = 1; k <= 12; ++k) {
        at.x += GetParam().goalEnd > GetParam().start ? -10 : 10;
        app.runtime().touchMove(1, at.x, at.y);
    }
    app.frames(1);
    ASSERT_FALSE(onGoal());
    // 600 ms outlasts the half-second delay. Its end gives the first reward but leaves the running
    // check alone.
    app.wait(600);
    EXPECT_EQ(app.startsOf("starWin", before), 1) << "the first delay did not end";
    EXPECT_TRUE(track().rolling()) << "the rolling check stopped off the goal";
    // No new touch is needed: the check that outlived the delay finds the goal and starts the
    // timer a second time.
    app.rollTo(GetParam().page, 1, at, GetParam().goalEnd);
    EXPECT_TRUE(delay().running()) << "the goal reached again started no delay";
    app.wait(600);
    EXPECT_EQ(app.startsOf("starWin", before), 2) << "the second delay end was not rewarded";
    EXPECT_FALSE(track().fingerDownSubscribed());
}

TEST_P(RollingPage, WithTwoFingersTheBallFollowsTheFingerThatMovedLast) {
    auto one = app.touchBall(GetParam().page, 1);
    auto two = app.touchBall(GetParam().page, 2);
    app.runtime().touchMove(1, one.x + 1, one.y);
    one.x += 1;
    // A finger takes over the drag with its first move. Finger 2 makes that move after finger 1,
    // so finger 1's later 30 leaves the ball in place, while finger 2's 8 moves it by exactly 8.
    app.runtime().touchMove(2, two.x - 1, two.y);
    two.x -= 1;
    const double x = ball->x();
    app.runtime().touchMove(1, one.x + 30, one.y);
    EXPECT_DOUBLE_EQ(ball->x(), x) << "the ball followed the finger that moved before";
    app.runtime().touchMove(2, two.x + 8, two.y);
    EXPECT_DOUBLE_EQ(ball->x(), x + 8);
}

TEST_P(RollingPage, LeftDuringItsDelayThePageStillEndsItOverTheNextPage) {
    auto at = app.touchBall(GetParam().page);
    app.frames(1);
    app.rollTo(GetParam().page, 1, at, GetParam().goalEnd);
    ASSERT_TRUE(delay().running());
    // Keeps the left page alive, so its swap can be read after the reader has moved on, and so the
    // next visit's page gets another address.
    auto left = app.page(GetParam().page).shared_from_this();
    auto& leftPage = static_cast<rt::Clip&>(*left);
    const auto before = app.mark();
    app.next();
    app.lift(1, at);
    app.wait(500);
    EXPECT_EQ(app.startsOf("starWin", before), 1) << "the left page's delay end was not heard";
    EXPECT_EQ(app.story().currentFrame(), GetParam().page + 1) << "the reward moved the reader";
    EXPECT_TRUE(leftPage.child(named("ACTzorvi02")).visible())
        << "the left page skipped its delay-end swap";
    app.previous();
    app.frames(1);
    EXPECT_NE(&app.page(GetParam().page), &leftPage);
    EXPECT_FALSE(app.rewarded(GetParam().page)) << "the new visit starts rewarded";
    EXPECT_DOUBLE_EQ(on("boule").x(), GetParam().start);
}

TEST_P(RollingPage, ANewVisitStartsAtTheScenePlaceAndTheRollingSoundCanPlayAgain) {
    const auto before = app.mark();
    auto at = app.touchBall(GetParam().page);
    app.frames(1);
    // Both places lie in the page's cue band: 600 is above 450 on page 2, 680 above 672 on page 3.
    // The frame after the roll gives the cue its chance to read the flag.
    app.rollTo(GetParam().page, 1, at, GetParam().page == 2 ? 600 : 680);
    app.frames(1);
    app.lift(1, at);
    ASSERT_EQ(app.startsOf("rouler", before), 1);
    app.next();
    app.previous();
    app.frames(1);
    // The pointers from SetUp still refer to the first visit's clips.
    ball = &on("boule");
    size = &on("boule.bouleTaille");
    EXPECT_DOUBLE_EQ(ball->x(), GetParam().start);
    EXPECT_EQ(size->currentFrame(), 1);
    EXPECT_FALSE(cueFlag());
    at = app.touchBall(GetParam().page);
    app.frames(1);
    app.rollTo(GetParam().page, 1, at, GetParam().page == 2 ? 600 : 680);
    app.frames(1);
    EXPECT_EQ(app.startsOf("rouler", before), 2) << "the new visit's cue was not armed";
}

TEST_P(RollingPage, TheGroundHotspotAndTheBallShareTheirSoundAndTheHotspotComesBackOnItsOwnEnd) {
    auto& ground = on(named("ACTsol"));
    const auto before = app.mark();
    app.tap(ground);
    EXPECT_FALSE(ground.visible());
    // The hotspot's sound lasts 1000 ms. The ball starts the same sound at 500, which would end at
    // 1500, so a hotspot still hidden at 999 and back at 1000 follows its own playback and not the
    // newest one.
    app.wait(500);
    auto at = app.touchBall(GetParam().page); // a newer neige playback than the hotspot's
    app.lift(1, at);
    EXPECT_EQ(app.startsOf("neige", before), 2);
    app.wait(499);
    EXPECT_FALSE(ground.visible()) << "the hotspot came back before its own sound ended";
    app.wait(1);
    EXPECT_TRUE(ground.visible()) << "the hotspot waited for the ball's playback instead";
}

// Each test above runs once per track; the name function must give letters and digits only, as
// GoogleTest requires for test names.
INSTANTIATE_TEST_SUITE_P(Story2, RollingPage, ::testing::Values(firstBall, secondBall),
                         [](const auto& info) {
                             return "Page0" + std::to_string(info.param.page);
                         });

// The ball starts at 720, inside the band of page 3. The first frame after the touch reads the
// flag and then sets it, the second plays the sound, and the ball has not moved in between.
TEST(Story2Page03, ABallFirstTouchedInTheRightHandBandPlaysTheRollingSoundBeforeItMoves) {
    Story2 app;
    app.toPage(3);
    auto& page = app.pageAs<page03_283>(3);
    const auto before = app.mark();
    auto at = app.touchBall(3);
    EXPECT_FALSE(page.bouleSon2) << "the flag was set before the first check";
    app.frames(1);
    EXPECT_TRUE(page.bouleSon2);
    EXPECT_EQ(app.startsOf("rouler", before), 0);
    app.frames(1);
    EXPECT_EQ(app.startsOf("rouler", before), 1);
    EXPECT_DOUBLE_EQ(page.child("boule").x(), 720);
    app.lift(1, at);
}

TEST(Story2Page03, ABallThatNeverStandsInTheRightHandBandNeverPlaysTheRollingSound) {
    Story2 app;
    app.toPage(3);
    // Placed below 672 before the first touch, the ball rolls left from 600 and never enters the
    // band, so the page is rewarded without its rolling sound.
    app.on(3, "boule").setX(600);
    const auto before = app.mark();
    rollToGoal(app, 3);
    app.wait(1000);
    EXPECT_TRUE(app.rewarded(3));
    EXPECT_EQ(app.startsOf("rouler", before), 0);
}

// A single check at 900 does everything at once: it sets the cue flag, jumps the size from 1 to 6,
// finds the goal, starts the delay and stops. The cue has its own subscription, so it still runs
// on the next frame, finds the flag and plays although the check is over.
TEST(Story2Page02, ABallThatMeetsItsGoalAlwaysFiresTheRollingSound) {
    Story2 app;
    app.toPage(2);
    auto& ball = app.on(2, "boule");
    // Placed on the goal before the first touch: the first check sets the flag and stops.
    ball.setX(900);
    const auto before = app.mark();
    auto at = app.touchBall(2);
    app.frames(1);
    EXPECT_TRUE(app.pageAs<page02_263>(2).timerStarWin->running());
    EXPECT_EQ(app.on(2, "boule.bouleTaille").currentFrame(), 6);
    app.frames(1);
    EXPECT_EQ(app.startsOf("rouler", before), 1);
    app.lift(1, at);
}

} // namespace
