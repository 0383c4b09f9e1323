// Story 5 page 5: each present is given only on its own receiver's zone and jumps to its fixed
// home anywhere else; the swap comes at detection, the reward a second later.
#include "Story5Harness.h"

#include "stories/story5/page05_793.h"

namespace {

using namespace story5test;

// A row ties a present to the zone that accepts it, the friend who changes frame, the received
// twin that appears in its place, and the flag that records the gift.
struct Gift {
    const char* present;
    const char* zone;
    const char* receiver;
    const char* twin;
    bool page05_793::*given;
    // The position the present jumps to when it is let go anywhere but on its own zone.
    rt::Point home;
};

// The order matters to the first test, which takes the next row as the wrong receiver.
const Gift gifts[] = {
    {"cadeauLapin",
     "zoneLapinPage05",
     "lapinPage05",
     "cadeauRecuLapin",
     &page05_793::lapinCadeauRecu,
     {183.8, 64.15}},
    {"cadeauCochon",
     "zoneCochonPage05",
     "cochonPage05",
     "cadeauRecuCochon",
     &page05_793::cochonCadeauRecu,
     {696.15, 565.85}},
    {"cadeauZorvi",
     "zoneZorviPage05",
     "zorviPage05",
     "cadeauRecuZorvi",
     &page05_793::zorviCadeauRecu,
     {908.7, 551.6}},
};

// A present let go over another friend's zone: the rabbit's on the pig's, and so on round.
TEST(Story5Page05, APresentOnAnotherFriendsZoneJumpsToItsOwnHome) {
    for (int k = 0; k < 3; ++k) {
        const Gift& gift = gifts[k];
        // The remainder closes the ring: for k = 2 it gives row 0, so the hero's present is let go
        // over the rabbit's zone.
        const Gift& other = gifts[(k + 1) % 3];
        SCOPED_TRACE(std::string(gift.present) + " over " + other.zone);
        Story5 app;
        app.toPage(5);
        auto& page = app.pageAs<page05_793>(5);
        auto& present = page.child(gift.present);
        app.carry(present, app.centreOf(page.child(other.zone)));
        EXPECT_FALSE(page.*gift.given);
        // Both flags are checked, since the present could be wrongly credited to its own receiver
        // or to the owner of the zone it was dropped on.
        EXPECT_FALSE(page.*other.given) << "another friend took the present";
        EXPECT_TRUE(present.visible());
        // The comparison is exact because the present is set to its home coordinates, not moved
        // back by the distance it was carried.
        EXPECT_DOUBLE_EQ(present.x(), gift.home.x) << "the present did not jump home";
        EXPECT_DOUBLE_EQ(present.y(), gift.home.y);
        EXPECT_DOUBLE_EQ(present.scaleX(), 1);
    }
}

TEST(Story5Page05, APresentJustOverItsOwnZoneIsGivenAndCannotBeTakenAgain) {
    for (const auto& gift : gifts) {
        SCOPED_TRACE(gift.present);
        Story5 app;
        app.toPage(5);
        auto& page = app.pageAs<page05_793>(5);
        auto& present = page.child(gift.present);
        // The present is placed so that it overlaps its zone by a single pixel, the least that
        // should still count as given.
        app.placeRightOf(present, page.child(gift.zone), -1);
        const auto before = app.mark();
        const auto corner = app.cornerOf(present);
        // Down and up come at the same point with no move between them, so the present does not
        // travel and the lift tests exactly that one-pixel overlap.
        app.runtime().touchDown(1, corner.x, corner.y);
        app.runtime().touchUp(1, corner.x, corner.y);
        EXPECT_TRUE(page.*gift.given) << "a present one pixel over its zone was not given";
        EXPECT_FALSE(present.visible());
        EXPECT_TRUE(page.child(gift.twin).visible());
        EXPECT_EQ(page.child(gift.receiver).currentFrame(), 2);
        EXPECT_EQ(app.startsOf("prendreCadeau", before), 1);
        EXPECT_EQ(app.startsOf("donnerCadeau", before), 1);
        // A given present is hidden, so it is shown again by hand to let the tap reach it. The
        // pick-up sound staying at 1 then proves that it no longer answers.
        present.setVisible(true);
        app.tap(present);
        EXPECT_EQ(app.startsOf("prendreCadeau", before), 1) << "a given present was picked up";
    }
}

TEST(Story5Page05, ATouchWithoutAMoveSendsAPresentHomeAndRaisesItToItsDepth) {
    Story5 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_793>(5);
    auto& present = page.child("cadeauZorvi");
    // With more than 40 children the topmost index is at least 40, so index 39 below cannot be
    // mistaken for a present simply raised to the top.
    ASSERT_GT(page.numChildren(), 40) << "the page has no clip kept above its drag depth";
    // The present is moved away from home first, otherwise the jump back would leave no trace.
    present.setPosition(600, 700);
    app.tap(present);
    EXPECT_DOUBLE_EQ(present.x(), 908.7);
    EXPECT_DOUBLE_EQ(present.y(), 551.6);
    EXPECT_EQ(page.getChildIndex(present), 39);
}

TEST(Story5Page05, TheStockingEmptiesAtTheRabbitsFirstPickUpEvenIfThePresentGoesHome) {
    Story5 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_793>(5);
    auto& stocking = page.child("chaussettePage05");
    // This point is on the page but away from the zones the test is about; what counts here is the
    // pick-up of a present that is not the rabbit's.
    app.carry(page.child("cadeauCochon"), {600, 700});
    EXPECT_EQ(stocking.currentFrame(), 1) << "another present changed the stocking";
    // The rabbit's present is picked up and let go without being given, and the stocking still
    // goes to frame 2, so it follows the pick-up and not the gift.
    app.carry(page.child("cadeauLapin"), {300, 700});
    EXPECT_EQ(stocking.currentFrame(), 2);
    // The present is picked up a second time, now to be given, and the stocking must stay on frame
    // 2.
    app.carry(page.child("cadeauLapin"), app.centreOf(page.child("zoneLapinPage05")));
    EXPECT_EQ(stocking.currentFrame(), 2);
}

TEST(Story5Page05, TwoFingersCarryTwoPresentsEachTestedAtItsOwnLift) {
    Story5 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_793>(5);
    auto& rt = app.runtime();
    // The start and target points are read before any finger goes down, because the presents'
    // centres move with the fingers afterwards.
    const auto lapinFrom = app.centreOf(page.child("cadeauLapin"));
    const auto cochonFrom = app.centreOf(page.child("cadeauCochon"));
    const auto lapinTo = app.centreOf(page.child("zoneLapinPage05"));
    const auto cochonTo = app.centreOf(page.child("zoneCochonPage05"));
    rt.touchDown(1, lapinFrom.x, lapinFrom.y);
    rt.touchDown(2, cochonFrom.x, cochonFrom.y);
    // Ten equal steps with a frame after each. The product is formed before the division by 10, so
    // k / 10 is never cut to a whole number, and k = 10 lands on the target itself.
    for (int k = 1; k <= 10; ++k) {
        rt.touchMove(1, lapinFrom.x + (lapinTo.x - lapinFrom.x) * k / 10,
                     lapinFrom.y + (lapinTo.y - lapinFrom.y) * k / 10);
        rt.touchMove(2, cochonFrom.x + (cochonTo.x - cochonFrom.x) * k / 10,
                     cochonFrom.y + (cochonTo.y - cochonFrom.y) * k / 10);
        app.frames(1);
    }
    // Finger 2 lifts while finger 1 is still down over the rabbit's zone, so the rabbit's present
    // lies on its goal but must wait for its own lift.
    rt.touchUp(2, cochonTo.x, cochonTo.y);
    EXPECT_TRUE(page.cochonCadeauRecu);
    EXPECT_FALSE(page.lapinCadeauRecu) << "the rabbit's present was tested at the other lift";
    EXPECT_NEAR(app.centreOf(page.child("cadeauLapin")).x, lapinTo.x, 6)
        << "the rabbit's present did not follow its own finger";
    rt.touchUp(1, lapinTo.x, lapinTo.y);
    EXPECT_TRUE(page.lapinCadeauRecu);
}

TEST(Story5Page05, DetectionSwapsTheHotspotsOnceAndTheRewardFollowsASecondLater) {
    Story5 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_793>(5);
    givePresents(app);
    // The presents are all given, yet the narration has not moved: the swap waits for the next
    // frame.
    EXPECT_EQ(app.narrationFrame(5), 1);
    app.frames(1);
    EXPECT_EQ(app.narrationFrame(5), 2);
    EXPECT_EQ(page.child("bullePage05").currentFrame(), 2);
    for (const char* shown : {"ACTcadeau01Page05", "ACTcadeau02Page05", "ACTcadeau03Page05",
                              "ACTzorvi02Page05", "ACTlapin02Page05", "ACTcochon02Page05"})
        EXPECT_TRUE(page.child(shown).visible()) << shown << " not shown at detection";
    for (const char* hidden : {"ACTzorviPage05", "ACTlapinPage05", "ACTcochonPage05"})
        EXPECT_FALSE(page.child(hidden).visible()) << hidden << " not hidden at detection";
    const auto before = app.mark();
    // 980 ms and then 40 ms bracket the second between detection and reward.
    app.wait(980);
    EXPECT_FALSE(app.rewarded(5));
    app.wait(40);
    EXPECT_TRUE(app.rewarded(5));
    // Three more seconds leave time for a repeated success sound, which the count from the mark
    // would show as more than 1.
    app.wait(3000);
    EXPECT_EQ(app.startsOf("starWin", before), 1) << "the success sound played more than once";
}

TEST(Story5Page05, PresentHotspotsAndAcceptancesOverlapOnOneSoundEachBackAtItsOwnEnd) {
    Story5 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_793>(5);
    givePresents(app);
    app.frames(1);
    app.tap(page.child("ACTcadeau01Page05"));
    // The second touch follows 300 ms after the first, so the two plays overlap and end 300 ms
    // apart.
    app.wait(300);
    app.tap(page.child("ACTcadeau02Page05"));
    // 300 + 710 = 1010 ms after the first touch its sound is over, while the second has played for
    // 710 ms.
    app.wait(710);
    EXPECT_TRUE(page.child("ACTcadeau01Page05").visible());
    EXPECT_FALSE(page.child("ACTcadeau02Page05").visible())
        << "the second present hotspot came back at the first one's end";
    // 710 + 300 = 1010 ms after the second touch, its hotspot is back as well.
    app.wait(300);
    EXPECT_TRUE(page.child("ACTcadeau02Page05").visible());
}

} // namespace
