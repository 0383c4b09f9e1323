// Story 3 page 2: three logs tested when released over the fireplace; the fire lights at the
// detection.
#include "Story3Harness.h"

#include "stories/story3/page02_382.h"

namespace {

using namespace story3test;

// Drives the log page with touches and checks at which moment a log counts towards the fire. Each
// test opens page 2 in a fresh Story3, takes a mark before it acts and counts the sounds started
// since that mark. page.i is the running count of laid logs and moves when a finger lifts, while
// the fire reacts one frame later. So a check made before frames(1) and the same check after it
// mean different things.
TEST(Story3Page02, ALogMissedStaysWhereItIsLetGoAtScaleOneAndIsPickedUpAgain) {
    Story3 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_382>(2);
    auto& log = page.child("buche02");
    // With exactly 30 children the top index would be 29 too, and a plain move to the front would
    // pass the depth check below. More than 30 makes index 29 prove the fixed depth.
    ASSERT_GT(page.numChildren(), 30) << "the scene leaves no clips above the drag depth 29";
    const auto before = app.mark();
    app.carry(log, {700, 700});
    EXPECT_DOUBLE_EQ(log.scaleX(), 1);
    EXPECT_NEAR(app.centreOf(log).x, 700, 1);
    EXPECT_TRUE(log.visible());
    EXPECT_EQ(page.i, 0);
    app.down(log);
    EXPECT_EQ(page.getChildIndex(log), 29) << "the log was not raised to its drag depth";
    EXPECT_DOUBLE_EQ(log.scaleX(), 1.3);
    app.up(log);
    // The mark precedes the carry, so the two starts are the carry's pick-up and the later touch.
    EXPECT_EQ(app.startsOf("buchePrend", before), 2) << "each pick-up plays its sound";
    EXPECT_EQ(app.startsOf("buchePause", before), 0);
}

TEST(Story3Page02, ALogHeldOverTheFireplaceCountsOnlyWhenTheFingerLifts) {
    Story3 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_382>(2);
    auto& log = page.child("buche01");
    const auto before = app.mark();
    app.slide(1, app.centreOf(log), app.centreOf(page.child("zonePage02")));
    // These frames give a test made on each frame the chance to take the log too early.
    app.frames(3);
    EXPECT_TRUE(log.visible()) << "the log was taken while still held";
    EXPECT_EQ(page.i, 0);
    app.up(log);
    EXPECT_FALSE(log.visible());
    EXPECT_TRUE(page.child("buche01Chemine").visible());
    EXPECT_EQ(page.i, 1);
    EXPECT_EQ(app.startsOf("buchePause", before), 1);
    const auto after = app.mark();
    // The log is hidden by now, so the tap goes to the bare stage point it still reports as its
    // centre.
    app.tapAt(app.centreOf(log));
    EXPECT_EQ(app.startsOf("buchePrend", after), 0) << "the laid log was picked up again";
    EXPECT_EQ(page.i, 1);
}

TEST(Story3Page02, TwoLogsLaidInOneFrameAndTheThirdLightTheFireOnce) {
    Story3 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_382>(2);
    const auto zone = app.centreOf(page.child("zonePage02"));
    const auto before = app.mark();
    auto& rt = app.runtime();
    const auto a = app.centreOf(page.child("buche01"));
    const auto b = app.centreOf(page.child("buche02"));
    rt.touchDown(1, a.x, a.y);
    rt.touchDown(2, b.x, b.y);
    for (int k = 1; k <= 10; ++k) {
        rt.touchMove(1, a.x + (zone.x - a.x) * k / 10, a.y + (zone.y - a.y) * k / 10);
        rt.touchMove(2, b.x + (zone.x + 30 - b.x) * k / 10, b.y + (zone.y - b.y) * k / 10);
        app.frames(1);
    }
    rt.touchUp(1, zone.x, zone.y);
    rt.touchUp(2, zone.x + 30, zone.y);
    // No frame runs between the two lifts, so a count of 2 can only come from the lifts
    // themselves.
    EXPECT_EQ(page.i, 2) << "each release is tested on its own";
    layLog(app, 3);
    EXPECT_EQ(page.child("feu").currentFrame(), 1) << "the fire lit before the next frame";
    app.frames(1);
    EXPECT_EQ(page.i, 3);
    EXPECT_TRUE(page.child("feu").isPlaying());
    EXPECT_GE(page.child("feu").currentFrame(), 2);
    EXPECT_EQ(page.child("zorviPage02").currentFrame(), 2);
    EXPECT_TRUE(page.child("ACTfeu").visible());
    EXPECT_TRUE(page.child("ACTzorvi02Page02").visible());
    EXPECT_FALSE(page.child("ACTzorviPage02").visible());
    EXPECT_EQ(app.narrationFrame(2), 2);
    app.wait(1000);
    EXPECT_EQ(app.startsOf("feu", before), 1);
    EXPECT_EQ(app.startsOf("starWin", before), 1);
    EXPECT_TRUE(app.rewarded(2));
}

TEST(Story3Page02, TheFireHotspotPlaysOverTheLightingFireAndReturnsAtItsOwnEnd) {
    pagetest::RunOptions options;
    // With a 2000 ms sound, the lighting playback ends near 2000 and the one tapped at 500 ends
    // near 2500. The checks at about 2100 and 2600 fall on either side of that second end.
    options.lengthsMs = {{"feu", 2000}};
    Story3 app(options);
    app.toPage(2);
    auto& fire = app.on(2, "ACTfeu");
    layLogs(app);
    app.frames(1);
    app.wait(500);
    const auto before = app.mark();
    app.tap(fire);
    EXPECT_EQ(app.startsOf("feu", before), 1);
    app.wait(1600);
    EXPECT_FALSE(fire.visible()) << "shown again by the end of the lighting fire's sound";
    app.wait(500);
    EXPECT_TRUE(fire.visible());
}

} // namespace
