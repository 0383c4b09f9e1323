// Story 1 page 6: the light garland's switches, and the end of the chapter.
#include "Story1Harness.h"

#include "stories/story1/page06_211.h"

#include <algorithm>

namespace {

using namespace story1test;

// Works the switches of page 6's light garland and checks the lights, the sounds and the end of
// the chapter. Switching on starts the animation with "interrupteur" and "grimace", and the next
// frame moves the narration to 2 and begins the delay. That first switch-on is final: turning the
// lights off during the delay does not cancel the end. The chapter closes with "finChapitre" and
// no "starWin", so cases that check the ending listen for the former.
TEST(Story1Page06, TheFirstSwitchOnEndsTheChapterEvenIfSwitchedOffDuringTheDelay) {
    Story1 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_211>(6);
    auto& garland = page.child("guirlandeLumineuse");
    const auto before = app.mark();
    switchLightsOn(app);
    EXPECT_TRUE(garland.isPlaying());
    EXPECT_TRUE(page.child("interupteur02").visible());
    EXPECT_EQ(app.startsOf("interrupteur", before), 1);
    EXPECT_EQ(app.startsOf("grimace", before), 1);
    app.frames(1);
    EXPECT_FALSE(page.child("bullePage06").visible());
    EXPECT_EQ(app.narrationFrame(6), 2);
    app.tap(page.child("interupteur02"));
    EXPECT_EQ(garland.currentFrame(), 1);
    EXPECT_FALSE(garland.isPlaying());
    EXPECT_FALSE(page.child("interupteur02").visible());
    EXPECT_TRUE(page.interupteurOFF);
    app.wait(800);
    EXPECT_TRUE(app.rewarded(6));
    EXPECT_EQ(app.startsOf("finChapitre", before), 1);
    EXPECT_EQ(app.startsOf("starWin", before), 0);
    EXPECT_EQ(app.narrationFrame(6), 3);
}

TEST(Story1Page06, TheGarlandHotspotsAnswerOnEveryFrameOfItsLights) {
    Story1 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_211>(6);
    // The reference is taken before the lights run, and its address is compared over twelve
    // frames. A rebuilt hotspot would have a new address and lose whatever was attached to the old
    // one.
    auto& zorvi = page.child("guirlandeLumineuse.ACTzorviPage06");
    switchLightsOn(app);
    for (int k = 0; k < 12; ++k) {
        app.frames(1);
        EXPECT_EQ(&page.child("guirlandeLumineuse.ACTzorviPage06"), &zorvi)
            << "the hotspot was rebuilt on frame "
            << page.child("guirlandeLumineuse").currentFrame();
    }
    const auto before = app.mark();
    app.tap(zorvi);
    EXPECT_EQ(app.startsOf("zorviNormal", before), 1);
}

TEST(Story1Page06, TheOffSwitchStopsOnlyTheNewestGrimaceAndItsHotspotStaysHidden) {
    Story1 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_211>(6);
    auto& grimace = page.child("guirlandeLumineuse.ACTgrimacePage06");
    switchLightsOn(app);
    // Two grimaces have now been started, the switch's and then the hotspot's, so which one the
    // off switch stops can be told apart.
    app.tap(grimace); // the hotspot's own grimace is now the newest
    // Marked after both starts, so the list holds just what the off switch causes: exactly one
    // "stop " entry.
    const auto before = app.mark();
    app.tap(page.child("interupteur02"));
    const auto sounds = app.soundsSince(before);
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                            [](const std::string& s) { return s.starts_with("stop "); }),
              1)
        << "the off switch stopped more than the newest grimace";
    // The hotspot waits for its own playback to end before it returns. That playback was stopped,
    // so it is still hidden after 3000 ms, while its neighbour, which was not tapped, stays
    // visible.
    app.wait(3000);
    EXPECT_FALSE(grimace.visible()) << "a hotspot whose playback was stopped came back";
    EXPECT_TRUE(page.child("guirlandeLumineuse.ACTzorviPage06").visible());
}

} // namespace

namespace {

using namespace story1test;

TEST(Story1Page06, SwitchingOnAgainRestartsTheLightsAndBothSounds) {
    Story1 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_211>(6);
    auto& garland = page.child("guirlandeLumineuse");
    switchLightsOn(app);
    // The lights must have moved beyond frame 2 first; otherwise finding them at frame 2 after the
    // second switch-on would not show a restart.
    app.frames(4);
    ASSERT_GT(garland.currentFrame(), 2);
    // A new mark leaves out the sounds of the first switch-on, so each count of 1 belongs to the
    // second.
    const auto before = app.mark();
    switchLightsOn(app);
    EXPECT_EQ(garland.currentFrame(), 2) << "the light animation did not restart";
    EXPECT_TRUE(page.child("interupteur02").visible());
    EXPECT_EQ(app.startsOf("interrupteur", before), 1);
    EXPECT_EQ(app.startsOf("grimace", before), 1);
}

TEST(Story1Page06, LeavingForTheMenuDuringTheDelayStillEndsTheChapterThere) {
    Story1 app;
    app.toPage(6);
    switchLightsOn(app);
    // The switch is noticed at a frame, so one has to run before leaving or no delay would be
    // under way.
    app.frames(1);
    // From page 6, the last of the story, next leads to the main menu. The delay runs on there and
    // its sound is heard without the page being shown.
    app.next();
    ASSERT_EQ(app.root().currentLabel(), "mainMenu");
    const auto before = app.mark();
    app.wait(800);
    EXPECT_EQ(app.startsOf("finChapitre", before), 1) << "finChapitre not heard over the menu";
}

} // namespace
