// Story 2 page 1: four garments released on the shared target, in any order; the swap comes at
// detection and the reward one second later.
#include "Story2Harness.h"

#include "pages/DropTest.h"
#include "stories/story2/page01_233.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using namespace story2test;

// Drives page 1 by touch and checks it at three moments: the release, which hides a garment and
// shows its twin; the next frame, which finds all four on and swaps the hero; and the reward, one
// second after that frame. The other tests cover a missed drop, a garment touched once it is on,
// hotspots whose sound overlaps the swap or is stopped, and leaving during the delay. The array
// gives both child names and a carrying order; a twin's name adds "2".
const std::array<std::string, 4> garments = {"gants", "echarppe", "chaussures", "bonnet"};

TEST(Story2Page01, GarmentsInAnyOrderDressTheHeroAndTheRewardComesOneSecondLater) {
    std::array<std::string, 4> order = garments;
    std::reverse(order.begin(), order.end());
    // Each order gets its own app, so no garment is already on when the second sequence starts.
    for (const auto& sequence : {garments, order}) {
        Story2 app;
        auto& page = app.pageAs<page01_233>(1);
        // A garment that met the target from the start would pass the drop test without being
        // carried, and the carries below would prove nothing.
        for (const auto& g : garments)
            EXPECT_FALSE(pages::dropTest(page.child(g), page.child("ACTbonnet")))
                << g << " starts on the hero";
        const auto before = app.mark();
        for (const auto& g : sequence) {
            app.carry(page.child(g), app.centreOf(page.child("ACTbonnet")));
            EXPECT_FALSE(page.child(g).visible()) << g << " still shown after it was put on";
            EXPECT_TRUE(page.child(g + "2").visible()) << g << " is not shown on the hero";
        }
        EXPECT_EQ(app.startsOf("prendreHabit", before), 4);
        EXPECT_EQ(app.startsOf("habiller", before), 4);
        // The last release sets a flag and shows a twin; the swap waits for the frame that finds
        // all four flags set.
        EXPECT_EQ(page.child("zorviPage01").currentFrame(), 1) << "dressed before the next frame";
        app.frames(1);
        const auto detected = app.runtime().nowUs();
        EXPECT_EQ(page.child("zorviPage01").currentFrame(), 2) << "the hero is not dressed";
        for (const auto& g : garments)
            EXPECT_FALSE(page.child(g + "2").visible()) << g << " worn twice over the dressed hero";
        EXPECT_TRUE(page.child("ACTzorvi2Page01").visible());
        EXPECT_TRUE(page.child("ACTporteManteauPage01").visible());
        EXPECT_FALSE(page.child("ACTzorviPage01").visible());
        EXPECT_TRUE(page.child("ACTportePage01").visible());
        EXPECT_EQ(app.narrationFrame(1), 2);
        EXPECT_EQ(page.child("bullePage01").currentFrame(), 1) << "this page leaves its bubble";
        // Times are absolute and in microseconds: nothing at 999 ms after detection, the reward at
        // 1000 ms.
        app.runtime().advanceTo(detected + 999000);
        EXPECT_FALSE(app.rewarded(1)) << "rewarded before the one-second delay";
        app.runtime().advanceTo(detected + 1000000);
        EXPECT_TRUE(app.rewarded(1));
        EXPECT_EQ(app.startsOf("starWin", before), 1);
    }
}

TEST(Story2Page01, AGarmentLetGoBesideTheHeroStaysAtScaleOneAndIsPickedUpAgain) {
    Story2 app;
    auto& page = app.pageAs<page01_233>(1);
    auto& scarf = page.child("echarppe");
    const auto before = app.mark();
    const auto from = app.centreOf(scarf);
    app.slide(1, from, {from.x + 100, from.y});
    EXPECT_EQ(page.getChildIndex(scarf), 30) << "a held garment is not raised to its drag depth";
    EXPECT_DOUBLE_EQ(scarf.scaleX(), 1.1);
    app.runtime().touchUp(1, from.x + 100, from.y);
    EXPECT_TRUE(scarf.visible());
    EXPECT_DOUBLE_EQ(scarf.scaleX(), 1);
    EXPECT_DOUBLE_EQ(scarf.scaleY(), 1);
    EXPECT_FALSE(page.echarppeHabiller);
    app.carry(scarf, app.centreOf(page.child("ACTbonnet")));
    EXPECT_TRUE(page.echarppeHabiller);
    // One pick-up comes from the missed drop and one from the carry; only the carry ends in
    // habiller.
    EXPECT_EQ(app.startsOf("prendreHabit", before), 2) << "the second pick-up made no sound";
    EXPECT_EQ(app.startsOf("habiller", before), 1);
}

TEST(Story2Page01, AnAcceptedGarmentCannotBeTouchedAgain) {
    Story2 app;
    auto& page = app.pageAs<page01_233>(1);
    auto& gloves = page.child("gants");
    const auto home = app.centreOf(gloves);
    app.carry(gloves, app.centreOf(page.child("ACTbonnet")));
    // Marked after the carry, so the carry's own sounds do not count. Both places where a finger
    // could look for the gloves are then tried: the twin on the hero and the spot they started
    // from.
    const auto before = app.mark();
    app.down(page.child("gants2"));
    app.runtime().touchUp(1, 0, 0);
    app.runtime().touchDown(1, home.x, home.y);
    app.runtime().touchUp(1, home.x, home.y);
    EXPECT_EQ(app.startsOf("prendreHabit", before), 0) << "a put-on garment was picked up again";
    EXPECT_EQ(app.startsOf("habiller", before), 0);
}

TEST(Story2Page01, AHeroHotspotTouchedJustBeforeDetectionComesBackBesideItsTwin) {
    Story2 app;
    auto& page = app.pageAs<page01_233>(1);
    // The bonnet is held back so that the hotspot is tapped before detection can happen.
    for (int n = 0; n < 3; ++n)
        app.carry(page.child(garments[n]), app.centreOf(page.child("ACTbonnet")));
    app.tap(page.child("ACTzorviPage01"));
    EXPECT_FALSE(page.child("ACTzorviPage01").visible());
    app.carry(page.child("bonnet"), app.centreOf(page.child("ACTbonnet")));
    app.frames(1);
    // The running timer shows that detection came while the hotspot's sound was still playing. The
    // swap hides this hotspot, yet the end of its sound shows it again.
    ASSERT_TRUE(page.timerStarWin->running());
    app.wait(1000); // zorviTriste ends
    EXPECT_TRUE(page.child("ACTzorviPage01").visible()) << "the sad hero did not come back";
    EXPECT_TRUE(page.child("ACTzorvi2Page01").visible());
}

TEST(Story2Page01, AHotspotWhoseSoundIsStoppedStaysHiddenUntilTheNextVisit) {
    Story2 app;
    app.tap(app.on(1, "ACTportePage01"));
    // Deactivating cuts the sound short, and it is the sound's end that would bring the hotspot
    // back, so 2000 ms later it is still hidden.
    app.runtime().deactivate();
    app.wait(2000);
    EXPECT_FALSE(app.on(1, "ACTportePage01").visible());
    app.next();
    app.previous();
    app.frames(1);
    EXPECT_TRUE(app.on(1, "ACTportePage01").visible()) << "the new visit did not show the door";
}

TEST(Story2Page01, LeavingDuringTheDelayStillPlaysTheRewardAndTheNextVisitStartsUndressed) {
    Story2 app;
    dressHero(app);
    app.frames(1);
    // Taken after detection and before the page turn, so the one starWin counted below comes from
    // the left page's timer.
    const auto before = app.mark();
    app.next();
    app.wait(1000);
    EXPECT_EQ(app.startsOf("starWin", before), 1) << "the left page's reward was not heard";
    app.previous();
    app.frames(1);
    auto& page = app.pageAs<page01_233>(1);
    EXPECT_FALSE(page.gantsHabiller || page.echarppeHabiller || page.chaussuresHabiller ||
                 page.bonnetHabiller);
    for (const auto& g : garments) {
        EXPECT_TRUE(page.child(g).visible()) << g;
        EXPECT_FALSE(page.child(g + "2").visible()) << g;
    }
    EXPECT_EQ(page.child("zorviPage01").currentFrame(), 1);
    EXPECT_EQ(app.narrationFrame(1), 1);
    EXPECT_FALSE(app.rewarded(1));
}

} // namespace
