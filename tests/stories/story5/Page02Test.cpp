// Story 5 page 2: rubbing the hidden scene through nine checkpoints, each counted once; nothing
// changes until the delay's end, when the after state is shown.
#include "Story5Harness.h"

#include "stories/story5/page02_726.h"

namespace {

using namespace story5test;

// The press alone moves the probe, and the count waits for the next frame, which compares the
// probe with the checkpoints. The tap has no move between down and up, so no disc is painted.
TEST(Story5Page02, ATapPaintsNothingButMovesTheProbeAndCountsTheCheckpointThere) {
    Story5 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_726>(2);
    // Stops the test here if there is no mask, since the lines below reach through maskClip.
    ASSERT_TRUE(page.brush.maskClip);
    EXPECT_EQ(page.child("persoCacher").mask(), page.brush.maskClip.get());
    const auto before = app.mark();
    const auto p = app.centreOf(page.child("colision05"));
    app.runtime().touchDown(1, p.x, p.y);
    app.runtime().touchUp(1, p.x, p.y);
    EXPECT_EQ(discCount(*page.brush.maskClip), 0) << "a tap without a move painted";
    EXPECT_NEAR(page.child("mouse").x(), p.x, 0.5) << "the probe did not go to the tap";
    app.frames(1);
    EXPECT_EQ(page.i, 1) << "the checkpoint under the tap was not counted";
    EXPECT_EQ(app.startsOf("frotter", before), 0) << "colision05 has no rubbing sound";
}

// Discs lie 15 apart along the stroke. From 600, a move to 610 is too short; at 620 the 10 and 10
// make 20, which gives one disc at 615 and carries 5.
TEST(Story5Page02, ShortMovesAddUpAndANewPressDropsTheRemainder) {
    Story5 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_726>(2);
    auto& rt = app.runtime();
    rt.touchDown(1, 600, 500);
    rt.touchMove(1, 610, 500);
    EXPECT_EQ(discCount(*page.brush.maskClip), 0) << "a move of 10 painted";
    rt.touchMove(1, 620, 500);
    ASSERT_EQ(discCount(*page.brush.maskClip), 1) << "10 then 10 should paint one disc";
    const auto& disc = page.brush.maskClip->graphics().fills().back().circles.back();
    EXPECT_DOUBLE_EQ(disc.x, 615) << "the first disc lies 15 from the press point";
    EXPECT_DOUBLE_EQ(disc.radius, 30);
    rt.touchUp(1, 620, 500);
    // 5 were carried; a new press starts from its own point, so 10 more paint nothing.
    rt.touchDown(1, 700, 500);
    rt.touchMove(1, 710, 500);
    // With the old 5 kept, this 10 would reach 15 and paint a second disc.
    EXPECT_EQ(discCount(*page.brush.maskClip), 1) << "the last stroke's remainder was kept";
    // From 700 to 800 is 100, room for six steps of 15 with 10 left over; with the one disc of the
    // first stroke that makes 7.
    rt.touchMove(1, 800, 500);
    EXPECT_EQ(discCount(*page.brush.maskClip), 7) << "a move to 100 from the press paints six";
    rt.touchUp(1, 800, 500);
}

TEST(Story5Page02, APressOnAHotspotPlaysItAndStartsAStrokeThere) {
    Story5 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_726>(2);
    const auto before = app.mark();
    const auto p = app.centreOf(page.child("ACTsapinPage02"));
    app.runtime().touchDown(1, p.x, p.y);
    EXPECT_EQ(app.startsOf("sapin", before), 1);
    EXPECT_NEAR(page.child("mouse").x(), p.x, 0.5);
    EXPECT_NEAR(page.child("mouse").y(), p.y, 0.5);
    EXPECT_EQ(page.brush.mouseclick, 1) << "the press on the hotspot started no stroke";
    // 40 to the left holds two steps of 15 with 10 left over, so two discs.
    app.runtime().touchMove(1, p.x - 40, p.y);
    EXPECT_EQ(discCount(*page.brush.maskClip), 2);
    app.runtime().touchUp(1, p.x - 40, p.y);
}

TEST(Story5Page02, CheckpointsCountOnceInAnyOrderAndTheLastOneIsSeenInItsFrame) {
    Story5 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_726>(2);
    const auto before = app.mark();
    // Seven passes over five different checkpoints, so the count is 5; the four left then bring it
    // to 9.
    rubThrough(app, {9, 8, 7, 6, 5, 6, 5});
    EXPECT_EQ(page.i, 5) << "a checkpoint passed twice counted twice";
    rubThrough(app, {4, 3, 2, 1});
    EXPECT_EQ(page.i, 9);
    EXPECT_EQ(app.startsOf("frotter", before), 2) << "frotter belongs to colision01 and 06 only";
    EXPECT_TRUE(app.debugSaid("touch 1"));
    // The ninth checkpoint started the delay in its own frame, before the finger lifted.
    EXPECT_TRUE(page.timerStarWin->running());
    EXPECT_EQ(app.narrationFrame(2), 1) << "something changed at detection";
    EXPECT_TRUE(page.child("ACTzorviPage02").visible());
    // Checkpoints 1 and 6 are the two with a sound, so counting one again would be heard here.
    rubThrough(app, {1, 6});
    EXPECT_EQ(app.startsOf("frotter", before), 2) << "a counted checkpoint sounded again";
}

// The probe is put on the checkpoint by hand, with no finger down: the frame check looks at where
// the probe lies and not at whether a stroke is on.
TEST(Story5Page02, AProbeRestingOnACheckpointCountsAtTheNextFrameUnpressed) {
    Story5 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_726>(2);
    EXPECT_EQ(page.i, 0) << "the probe's editor place lies on a checkpoint";
    const auto p = app.centreOf(page.child("colision06"));
    page.child("mouse").setPosition(p.x, p.y);
    const auto before = app.mark();
    app.frames(1);
    EXPECT_EQ(page.i, 1);
    EXPECT_EQ(app.startsOf("frotter", before), 1);
    app.frames(3);
    EXPECT_EQ(page.i, 1) << "a probe resting on a checkpoint counted it again";
}

TEST(Story5Page02, TheAfterStateComesWithTheRewardAndRubbingGoesOn) {
    Story5 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_726>(2);
    rubThrough(app, allCheckpoints());
    // The waits end at 980 and 1020 ms, on either side of the delay's end; the after state has to
    // be absent at the first and complete at the second.
    app.wait(980);
    EXPECT_FALSE(app.rewarded(2));
    EXPECT_FALSE(page.child("ACTcookies").visible());
    app.wait(40);
    EXPECT_TRUE(app.rewarded(2));
    for (const char* who : {"zorviPage02", "lapinPage02", "cochonPage02", "bullePage02"})
        EXPECT_EQ(page.child(who).currentFrame(), 2) << who << " not on its second frame";
    for (const char* shown :
         {"ACTzorvi02Page02", "ACTlapin02Page02", "ACTcochon02Page02", "ACTcookies", "ACTbol"})
        EXPECT_TRUE(page.child(shown).visible()) << shown << " not shown at the delay's end";
    for (const char* hidden : {"ACTzorviPage02", "ACTlapinPage02", "ACTcochonPage02"})
        EXPECT_FALSE(page.child(hidden).visible()) << hidden << " not hidden at the delay's end";
    EXPECT_EQ(app.narrationFrame(2), 2);
    const int discs = discCount(*page.brush.maskClip);
    app.runtime().touchDown(1, 300, 250);
    app.runtime().touchMove(1, 400, 250);
    app.runtime().touchUp(1, 400, 250);
    EXPECT_GT(discCount(*page.brush.maskClip), discs) << "rubbing stopped after the reward";
}

// Both sounds last 1000 ms and the bowl is tapped 300 ms after the cookies. At 1010 ms only the
// cookies' sound has ended; at 1310 ms the bowl's has too. So a hotspot waits for the playing it
// started, not for the sound's name.
TEST(Story5Page02, TheCookiesAndTheBowlShareASoundAndEachComesBackAtItsOwnEnd) {
    Story5 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_726>(2);
    rubThrough(app, allCheckpoints());
    // Goes past the reward, since the two hotspots come with the after state.
    app.wait(1100);
    const auto before = app.mark();
    app.tap(page.child("ACTcookies"));
    app.wait(300);
    app.tap(page.child("ACTbol"));
    EXPECT_EQ(app.startsOf("cookiesBol", before), 2);
    app.wait(710);
    EXPECT_TRUE(page.child("ACTcookies").visible()) << "the cookies did not come back";
    EXPECT_FALSE(page.child("ACTbol").visible()) << "the bowl came back at the cookies' end";
    app.wait(300);
    EXPECT_TRUE(page.child("ACTbol").visible());
}

TEST(Story5Page02, ComingBackGivesAnEmptyMaskAndUncountedCheckpoints) {
    Story5 app;
    app.toPage(2);
    rubThrough(app, allCheckpoints());
    app.next();
    app.previous();
    app.frames(1);
    // Fetched only after the return, because the page is built anew and a reference from the first
    // visit would no longer be to the page on show.
    auto& page = app.pageAs<page02_726>(2);
    EXPECT_EQ(discCount(*page.brush.maskClip), 0) << "the new visit's mask is not empty";
    EXPECT_EQ(page.i, 0);
    rubThrough(app, allCheckpoints());
    EXPECT_EQ(page.i, 9) << "the checkpoints did not count again on the new visit";
}

} // namespace
