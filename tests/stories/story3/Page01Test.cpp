// Story 3 page 1: the door tap is silent and repeatable; the detection brings the sounds, the
// after set and the narration, once.
#include "Story3Harness.h"

#include "stories/story3/page01_358.h"

namespace {

using namespace story3test;

// A point on the open door that its hotspot does not cover.
rt::Point openDoorTop(Story3& app) {
    // The bounds are read at each call, after the door has opened, so the box is that of the open
    // frame. The point lies midway across and 20 units below the top edge.
    const auto box = *app.on(1, "porte").bounds();
    return {box.x + box.width / 2, box.y + 20};
}

// The tap only sets porteOuvert and moves the door and the snow to frame 2. The next frame sees
// this and does the rest, which is why the checks stand on both sides of frames(1).
TEST(Story3Page01, TheDoorTapIsSilentAndTheDetectionAtTheNextFrameBringsEverything) {
    Story3 app;
    auto& page = app.pageAs<page01_358>(1);
    const auto before = app.mark();
    openDoor(app);
    EXPECT_TRUE(page.porteOuvert);
    EXPECT_EQ(page.child("porte").currentFrame(), 2);
    EXPECT_EQ(page.child("tempeteNeige").currentFrame(), 2);
    EXPECT_TRUE(app.soundsSince(before).empty()) << "the door tap itself made a sound";
    EXPECT_FALSE(page.child("ACTportePage01").visible()) << "the swap came before the frame";
    app.frames(1);
    EXPECT_EQ(app.startsOf("porteOuvre", before), 1);
    EXPECT_EQ(app.startsOf("tempete", before), 1);
    EXPECT_EQ(page.child("zorviPage01").currentFrame(), 2);
    for (auto name : {"ACTportePage01", "ACTzorvi02Page01", "ACTcochonPage01", "ACTtempetePage01"})
        EXPECT_TRUE(page.child(name).visible()) << name << " not shown at the detection";
    EXPECT_FALSE(page.child("ACTzorviPage01").visible());
    EXPECT_EQ(app.narrationFrame(1), 2);
    EXPECT_EQ(page.child("bullePage01").currentFrame(), 1) << "this page never moves its bubble";
    // 780 ms is still short of the 800 ms delay, and the further 40 ms bring the total to 820,
    // just past it.
    app.wait(780);
    EXPECT_FALSE(app.rewarded(1)) << "rewarded before the 800 ms delay";
    app.wait(40);
    EXPECT_TRUE(app.rewarded(1));
    EXPECT_EQ(app.startsOf("starWin", before), 1);
}

TEST(Story3Page01, MoreDoorTapsBeforeAndAfterTheDetectionGiveOneSequence) {
    Story3 app;
    auto& page = app.pageAs<page01_358>(1);
    const auto before = app.mark();
    openDoor(app);
    // These two taps fall before any frame has run, so the detection finds several taps at once
    // and must still run a single time.
    app.tapAt(openDoorTop(app));
    app.tapAt(openDoorTop(app), 2);
    app.frames(1);
    for (int k = 0; k < 3; ++k) {
        app.tapAt(openDoorTop(app));
        app.frames(1);
    }
    // Five more taps have followed the opening one, and both clips still stand at frame 2.
    EXPECT_EQ(page.child("porte").currentFrame(), 2);
    EXPECT_EQ(page.child("tempeteNeige").currentFrame(), 2);
    app.wait(1000);
    EXPECT_EQ(app.startsOf("porteOuvre", before), 1) << "the detection ran more than once";
    EXPECT_EQ(app.startsOf("starWin", before), 1);
    // The third case: the sequence is over, and another 1000 ms would be long enough for a second
    // delay to end and be heard.
    app.tapAt(openDoorTop(app));
    app.wait(1000);
    EXPECT_EQ(app.startsOf("porteOuvre", before), 1) << "a tap after the reward ran it again";
    EXPECT_EQ(app.startsOf("starWin", before), 1);
}

TEST(Story3Page01, TheStormHotspotPlaysOverTheDetectionsStormAndReturnsAtItsOwnEnd) {
    pagetest::RunOptions options;
    // A known length makes the two playbacks end at different times. The detection's storm runs
    // from 0 to 3000 ms, the tapped one from 500 to 3500.
    options.lengthsMs = {{"tempete", 3000}};
    Story3 app(options);
    auto& storm = app.on(1, "ACTtempetePage01");
    openDoor(app);
    app.frames(1);
    app.wait(500);
    // Marked after the first storm has begun, so the single start counted below is the one from
    // the tap.
    const auto before = app.mark();
    app.tap(storm);
    EXPECT_FALSE(storm.visible());
    EXPECT_EQ(app.startsOf("tempete", before), 1) << "no second storm over the first";
    // Now at about 3100 ms: the first storm is over and the second is not, so the hotspot must
    // still be hidden. The next wait reaches about 3600, past the second end.
    app.wait(2600); // the detection's storm ends meanwhile
    EXPECT_FALSE(storm.visible()) << "shown again by the end of the other storm playback";
    app.wait(500);
    EXPECT_TRUE(storm.visible()) << "not shown again at the end of its own playback";
}

TEST(Story3Page01, TheHeroTouchedJustBeforeTheDoorOpensComesBackBesideItsTwin) {
    Story3 app;
    auto& page = app.page(1);
    // The tap starts the hero's sound, and the end of that sound shows the hotspot again, even
    // though the detection has hidden it in between. Both hero clips are then visible together,
    // and this test holds that result in place.
    app.tap(page.child("ACTzorviPage01"));
    openDoor(app);
    app.frames(1);
    EXPECT_FALSE(page.child("ACTzorviPage01").visible());
    EXPECT_TRUE(page.child("ACTzorvi02Page01").visible());
    app.wait(1000); // zorviEtonne ends
    EXPECT_TRUE(page.child("ACTzorviPage01").visible())
        << "the before hotspot did not come back at the end of its sound";
    EXPECT_TRUE(page.child("ACTzorvi02Page01").visible());
}

} // namespace
