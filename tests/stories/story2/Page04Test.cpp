// Story 2 page 4: the ball counts where the finger lifts over the snowman's zone; the snowman
// takes it at the next frame.
#include "Story2Harness.h"

#include "pages/DropTest.h"
#include "stories/story2/page04_297.h"

namespace {

using namespace story2test;

// Follows the ball from pick-up to reward: held over the zone it is only raised and scaled, the
// lift hides it and sets bouleHabiller, the next frame swaps the snowman and the hero, and the
// reward comes one second after that frame. The later tests cover a lift away from the zone, which
// leaves the ball ready for another carry, and a hotspot whose sound is still playing when the
// swap hides it.
TEST(Story2Page04, TheBallLetGoOnTheZoneIsSetOnTheSnowmanAtTheNextFrame) {
    Story2 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_297>(4);
    auto& ball = page.child("boule");
    EXPECT_FALSE(pages::dropTest(ball, page.child("zonePage04"))) << "the ball starts on the zone";
    const auto before = app.mark();
    const auto zone = app.centreOf(page.child("zonePage04"));
    app.slide(1, app.centreOf(ball), zone);
    EXPECT_EQ(page.getChildIndex(ball), 22) << "the held ball is not at its drag depth";
    EXPECT_DOUBLE_EQ(ball.scaleX(), 1.1);
    // Two frames pass with the ball held over the zone: being there is not enough, the finger has
    // to lift.
    app.frames(2);
    EXPECT_TRUE(ball.visible()) << "the ball was taken while still held";
    EXPECT_FALSE(page.bouleHabiller);
    app.runtime().touchUp(1, zone.x, zone.y);
    EXPECT_FALSE(ball.visible());
    EXPECT_TRUE(page.bouleHabiller);
    EXPECT_EQ(app.startsOf("porterBoule", before), 1);
    EXPECT_EQ(app.startsOf("pauserBoule", before), 1);
    EXPECT_EQ(page.child("bonhommePage04").currentFrame(), 1) << "set on before the next frame";
    app.frames(1);
    const auto detected = app.runtime().nowUs();
    EXPECT_EQ(page.child("bonhommePage04").currentFrame(), 2);
    EXPECT_EQ(page.child("zorviPage04").currentFrame(), 2);
    EXPECT_TRUE(page.child("ACTzorvi02Page04").visible());
    EXPECT_TRUE(page.child("ACTboule02Page04").visible());
    EXPECT_FALSE(page.child("ACTboule01Page04").visible());
    // Unlike page 1, this swap adds the happy hero's hotspot and keeps the sad one, which is why
    // both voices are tapped below.
    EXPECT_TRUE(page.child("ACTzorviPage04").visible()) << "the swap hid the sad hero";
    EXPECT_EQ(app.narrationFrame(4), 2);
    app.runtime().advanceTo(detected + 999000);
    EXPECT_FALSE(app.rewarded(4));
    app.runtime().advanceTo(detected + 1000000);
    EXPECT_TRUE(app.rewarded(4));
    EXPECT_EQ(app.startsOf("starWin", before), 1);

    // Both hero voices answer after success; the hidden ball answers nothing.
    const auto after = app.mark();
    app.tap(page.child("ACTzorviPage04"));
    app.tap(page.child("ACTzorvi02Page04"));
    // Despite its name this is the zone's centre, where the ball was let go, so the touch lands
    // where a ball that still took touches would answer.
    const auto home = app.centreOf(page.child("zonePage04"));
    app.runtime().touchDown(1, home.x, home.y);
    app.runtime().touchUp(1, home.x, home.y);
    EXPECT_EQ(app.startsOf("zorviTriste", after), 1);
    EXPECT_EQ(app.startsOf("zorviRire", after), 1);
    EXPECT_EQ(app.startsOf("porterBoule", after), 0) << "the placed ball was picked up again";
}

TEST(Story2Page04, TheBallLetGoBesideTheZoneStaysAndIsCarriedAgain) {
    Story2 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_297>(4);
    auto& ball = page.child("boule");
    const auto before = app.mark();
    app.carry(ball, {400, 300});
    EXPECT_TRUE(ball.visible());
    EXPECT_DOUBLE_EQ(ball.scaleX(), 1);
    EXPECT_FALSE(page.bouleHabiller);
    setBallOnSnowman(app);
    EXPECT_TRUE(page.bouleHabiller);
    // One pick-up from the missed carry and one from setBallOnSnowman.
    EXPECT_EQ(app.startsOf("porterBoule", before), 2);
}

TEST(Story2Page04, ASnowballHotspotTouchedJustBeforeDetectionComesBackWhenItsSoundEnds) {
    Story2 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_297>(4);
    app.tap(page.child("ACTboule01Page04"));
    setBallOnSnowman(app);
    // Detection hides this hotspot as part of the swap while the sound started by the tap still
    // plays. When that sound ends the hotspot is shown again, swap or no swap.
    app.frames(1);
    EXPECT_FALSE(page.child("ACTboule01Page04").visible());
    app.wait(1000);
    EXPECT_TRUE(page.child("ACTboule01Page04").visible()) << "the re-show is not unconditional";
}

} // namespace
