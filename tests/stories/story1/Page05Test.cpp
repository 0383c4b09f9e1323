// Story 1 page 5: the squirrel first, then the rabbit; release tests at scale 1 and frame 1.
#include "Story1Harness.h"

#include "stories/story1/page05_185.h"

namespace {

using namespace story1test;

// Seats the squirrel and then the rabbit on page 5, checking the order of turns, the pick-up look
// and the timing of the end. A pick-up sets frame 2 and scale 1.1, and a finger lifting over a
// friend restores frame 1 and scale 1 before its drop is judged. The result of that release test
// is noticed by the page at the next frame, which moves the narration; the stars follow a second
// later. The rabbit cannot be dragged before the squirrel sits, though its release test already
// works.
TEST(Story1Page05, TheRabbitDoesNotMoveBeforeTheSquirrelSits) {
    Story1 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_185>(5);
    auto& rabbit = page.child("lapinPage05");
    const double x = rabbit.x();
    const auto before = app.mark();
    app.carry(rabbit, app.centreOf(page.child("zoneLapin")));
    EXPECT_DOUBLE_EQ(rabbit.x(), x) << "the rabbit moved before its turn";
    EXPECT_EQ(app.startsOf("prendreObjet", before), 0);
    EXPECT_FALSE(page.lapinSurTete);
    // The rabbit's finger up is live from set-up: placed on its zone, it is taken at a lift.
    rabbit.setPosition(page.child("zoneLapin").x(), page.child("zoneLapin").y());
    app.tap(rabbit);
    EXPECT_TRUE(page.lapinSurTete) << "a finger lifting over the rabbit ran no release test";
}

TEST(Story1Page05, AFriendLetGoAwayFromItsZoneIsBackToFrameOneAndScaleOne) {
    Story1 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_185>(5);
    auto& squirrel = page.child("ecureuilPage05");
    const auto before = app.mark();
    const auto from = app.centreOf(squirrel);
    app.slide(1, from, {from.x + 100, from.y - 100});
    EXPECT_EQ(squirrel.currentFrame(), 2);
    EXPECT_DOUBLE_EQ(squirrel.scaleX(), 1.1);
    // The held friend is raised to this depth in the page's child list; the index is read before
    // the lift, while the finger still holds it.
    EXPECT_EQ(page.getChildIndex(squirrel), 27);
    app.runtime().touchUp(1, from.x + 100, from.y - 100);
    EXPECT_EQ(squirrel.currentFrame(), 1);
    EXPECT_DOUBLE_EQ(squirrel.scaleX(), 1);
    EXPECT_TRUE(squirrel.visible());
    app.carry(squirrel, app.centreOf(page.child("zoneEcureuil")));
    // Counts both pick-ups, the missed one and the one that reached the zone, since the mark was
    // taken before either.
    EXPECT_EQ(app.startsOf("prendreObjet", before), 2);
    EXPECT_FALSE(squirrel.visible());
    EXPECT_TRUE(page.child("ecureuilTete").visible());
    EXPECT_EQ(page.child("zorviPage05").currentFrame(), 2);
    EXPECT_TRUE(page.child("ACTzorvi02Page05").visible());
    // Only the squirrel is seated, so the rabbit's later hotspot must stay hidden while the one
    // for zorvi has already changed.
    EXPECT_FALSE(page.child("ACTlapin02Page05").visible());
}

TEST(Story1Page05, TheNarrationMovesWhenTheRabbitSitsAndTheStarsASecondLater) {
    Story1 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_185>(5);
    seatFriends(app);
    EXPECT_EQ(app.narrationFrame(5), 1) << "a release test is seen at the next frame";
    app.frames(1);
    EXPECT_EQ(app.narrationFrame(5), 2);
    EXPECT_TRUE(page.child("ACTetoilePage05").visible());
    EXPECT_TRUE(page.child("lapinTete").visible());
    // One frame has run since the seating. Waits of 990 and then 20 ms enclose the full second: no
    // stars before it, stars just after.
    app.wait(990);
    EXPECT_FALSE(app.rewarded(5));
    app.wait(20);
    EXPECT_TRUE(app.rewarded(5));
}

TEST(Story1Page05, ASecondFingerLiftingOverAHeldFriendPutsItDown) {
    Story1 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_185>(5);
    auto& squirrel = page.child("ecureuilPage05");
    const auto from = app.centreOf(squirrel);
    app.slide(1, from, {from.x + 60, from.y});
    // A second finger goes down on the background and lifts over the held squirrel.
    const auto over = app.centreOf(squirrel);
    // The touch begins away from the squirrel, so this finger never picks it up; only its lift
    // happens over it.
    app.runtime().touchDown(2, 900, 720);
    app.runtime().touchMove(2, over.x, over.y);
    app.runtime().touchUp(2, over.x, over.y);
    EXPECT_DOUBLE_EQ(squirrel.scaleX(), 1) << "the second finger's lift did not put it down";
    EXPECT_EQ(squirrel.currentFrame(), 1);
    // The put-down resets pose and scale but not the drag: moving the first finger from 60 to 120
    // must carry the squirrel's centre along, within half a unit.
    app.moveTo(1, {from.x + 60, from.y}, {from.x + 120, from.y}, 1);
    EXPECT_NEAR(app.centreOf(squirrel).x, from.x + 120, 0.5) << "the first finger lost its drag";
}

} // namespace
