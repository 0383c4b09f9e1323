// Story 3 page 5: three repeatable cloche taps; nothing but the cloche, its food and its sound
// changes until the delay ends.
#include "Story3Harness.h"

#include "stories/story3/page05_446.h"

namespace {

using namespace story3test;

// Checks that cloches can be touched again at any time and that the success waits for its delay.
// Each pair joins a cloche to the food it uncovers, and the first test walks through the pairs.
// Touching all three sets three flags, and the next frame starts timerStarWin, which later changes
// the characters, hotspots and narration together. The tests therefore look on both sides of the
// delay's end, with further touches made before and after it.
const std::pair<const char*, const char*> clochesAndFood[] = {{"cloche01", "ACTmuffinPage05"},
                                                              {"cloche02", "ACTbol01Page05"},
                                                              {"cloche03", "ACTbol02Page05"}};

TEST(Story3Page05, ALiftedClocheTouchedAgainStaysUpAndShowsItsFoodAgain) {
    Story3 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_446>(5);
    for (auto [cloche, food] : clochesAndFood) {
        const auto before = app.mark();
        app.tap(page.child(cloche));
        EXPECT_EQ(page.child(cloche).currentFrame(), 2) << cloche;
        EXPECT_TRUE(page.child(food).visible()) << food << " not uncovered by " << cloche;
        app.tap(page.child(food)); // hidden while its sound plays
        EXPECT_FALSE(page.child(food).visible());
        app.tap(page.child(cloche)); // the lifted cloche still takes touches
        EXPECT_EQ(page.child(cloche).currentFrame(), 2) << cloche;
        EXPECT_TRUE(page.child(food).visible()) << food << " not shown again by its cloche";
        // The two starts are the lift and the second touch, since the food tapped between them
        // plays a sound of another name.
        EXPECT_EQ(app.startsOf("cloche", before), 2) << cloche;
        app.frames(1);
    }
    // Each flag must have survived the second touch of its cloche, so touching again does not undo
    // the progress.
    EXPECT_TRUE(page.clocheEnlever01 && page.clocheEnlever02 && page.clocheEnlever03);
}

TEST(Story3Page05, TheThirdClocheChangesNothingElseUntil600MsLater) {
    Story3 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_446>(5);
    const auto before = app.mark();
    // The cloches in another order.
    for (auto name : {"cloche03", "cloche01", "cloche02"})
        app.tap(page.child(name));
    // The timer is started by a frame that finds all three flags set, not by the third tap, so the
    // assertion below needs this step.
    app.frames(1);
    ASSERT_TRUE(page.timerStarWin->running());
    app.wait(300);
    // This extra touch comes in the middle of the delay and must not restart it. A restart here
    // would put the end near 900 ms, and the reward expected at about 620 would be missing.
    app.tap(page.child("cloche01"));
    // 300 and 280 make 580, just short of 600, and the later 40 brings the total to 620, just past
    // it.
    app.wait(280);
    EXPECT_FALSE(app.rewarded(5));
    for (auto name : {"zorviPage05", "cochonPage05", "bullePage05"})
        EXPECT_EQ(page.child(name).currentFrame(), 1) << name << " changed before the delay end";
    EXPECT_TRUE(page.child("ACTzorviPage05").visible());
    EXPECT_FALSE(page.child("ACTcochon02Page05").visible());
    EXPECT_EQ(app.narrationFrame(5), 1);
    app.wait(40);
    EXPECT_TRUE(app.rewarded(5));
    for (auto name : {"zorviPage05", "cochonPage05", "bullePage05"})
        EXPECT_EQ(page.child(name).currentFrame(), 2) << name << " unchanged at the delay end";
    EXPECT_TRUE(page.child("ACTzorvi02Page05").visible());
    EXPECT_TRUE(page.child("ACTcochon02Page05").visible());
    EXPECT_FALSE(page.child("ACTzorviPage05").visible());
    EXPECT_FALSE(page.child("ACTcochonPage05").visible());
    EXPECT_EQ(app.narrationFrame(5), 2);
    app.tap(page.child("cloche02"));
    app.wait(1000);
    // Three touches to lift, one during the delay and one after the success make five.
    EXPECT_EQ(app.startsOf("cloche", before), 5) << "every cloche touch plays the cloche";
    // The flags are still set when a cloche is touched after the success, yet the delay must not
    // start again.
    EXPECT_EQ(app.startsOf("starWin", before), 1) << "the success ran more than once";
}

TEST(Story3Page05, TheTwoBowlsShareTheirSoundAndEachReturnsAtItsOwnEnd) {
    Story3 app;
    app.toPage(5);
    auto& page = app.page(5);
    liftCloches(app);
    auto& first = page.child("ACTbol01Page05");
    auto& second = page.child("ACTbol02Page05");
    const auto before = app.mark();
    app.tap(first);
    app.wait(500);
    app.tap(second);
    EXPECT_EQ(app.startsOf("bolPlateau", before), 2);
    // The second bowl is touched at 500 and the checks come at 1010 and 1510. The first bowl's
    // sound is over at 1010 while the second still plays, so a shared ending would show up as both
    // bowls visible.
    app.wait(510);
    EXPECT_TRUE(first.visible()) << "the first bowl did not come back at its own end";
    EXPECT_FALSE(second.visible()) << "the second bowl came back at the first one's end";
    app.wait(500);
    EXPECT_TRUE(second.visible());
}

} // namespace
