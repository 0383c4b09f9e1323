// Drags by finger and by pointer: offset, bounds, several fingers, restart, and their ends.
#include "RuntimeFixture.h"

namespace rt::test {
namespace {

// Two tokens on a page moved to (0, 100); each token's box is 40 wide around its origin.
class DragTest : public RuntimeTest {
public:
    void SetUp() override {
        RuntimeTest::SetUp();
        SceneBuilder s;
        s.symbol("root");
        s.symbol("page");
        s.symbol("token");
        s.box("token", {-20, -20, 40, 40});
        s.place("root", "page", "page").y = 100;
        s.place("page", "sapin", "token").x = 300;
        s.place("page", "boule", "token").x = 600;
        start(s);
    }
    Clip& sapin() { return clip("page.sapin"); }
    Clip& boule() { return clip("page.boule"); }
    // Starts a drag of `c` by the finger that goes down on it.
    void dragOnTouch(Clip& c, bool lockCenter = false, std::optional<Rect> bounds = {}) {
        // The object itself serves as the subscription key, so a second call for the same object
        // adds nothing. The handler holds c by reference, so c must live as long as the
        // subscription, while the bounds are copied into it.
        listen(c, EventType::TouchBegin, &c, [&c, lockCenter, bounds](Event& e) {
            // The cast is valid because TouchBegin events are TouchEvents. The id ties the drag to
            // this finger, so others can move without affecting it.
            c.startTouchDrag(static_cast<TouchEvent&>(e).touchPointID, lockCenter, bounds);
        });
    }
};

// The offset taken at the press is (10, 5). The finger at (510, 305) therefore puts the origin at
// stage (500, 300), which is (500, 200) inside the page.
TEST_F(DragTest, TheGrabbedPointStaysUnderTheFinger) {
    dragOnTouch(sapin());
    runtime->touchDown(1, 310, 105); // 10 right of and 5 below the origin (300, 100)
    runtime->touchMove(1, 510, 305);
    EXPECT_DOUBLE_EQ(sapin().x(), 500);
    EXPECT_DOUBLE_EQ(sapin().y(), 200) << "page coordinates: the page sits 100 lower";
}

// No move follows the press: with lockCenter the object jumps to the finger at once. Its y is 105
// - 100 = 5 in page coordinates.
TEST_F(DragTest, LockCenterPutsTheOriginUnderTheFinger) {
    dragOnTouch(sapin(), true);
    runtime->touchDown(1, 310, 105);
    EXPECT_DOUBLE_EQ(sapin().x(), 310);
    EXPECT_DOUBLE_EQ(sapin().y(), 5);
}

// The bounds limit the origin, not the object's box, and are in page coordinates: x stays in
// 20..420 and y in 0..1. The press is exactly on the origin, so there is no offset to count in the
// cases.
TEST_F(DragTest, BoundsHoldTheOriginOnASlide) {
    dragOnTouch(sapin(), false, Rect{20, 0, 400, 1});
    runtime->touchDown(1, 300, 100);
    struct Case {
        double fx, fy, x, y;
    };
    // The finger at (900, 700) asks for page position (900, 600) and is held at (420, 1). At (200,
    // 100.5) it asks for (200, 0.5), which lies inside and passes unchanged.
    for (Case c : {Case{350, 100, 350, 0}, Case{900, 700, 420, 1}, Case{-50, -50, 20, 0},
                   Case{200, 100.5, 200, 0.5}}) {
        runtime->touchMove(1, c.fx, c.fy);
        EXPECT_DOUBLE_EQ(sapin().x(), c.x) << "finger at " << c.fx << "," << c.fy;
        EXPECT_DOUBLE_EQ(sapin().y(), c.y) << "finger at " << c.fx << "," << c.fy;
    }
}

TEST_F(DragTest, TwoFingersDragTwoObjectsAtOnce) {
    dragOnTouch(sapin());
    dragOnTouch(boule());
    runtime->touchDown(1, 300, 100);
    runtime->touchDown(2, 600, 100);
    runtime->touchMove(2, 650, 150);
    EXPECT_DOUBLE_EQ(sapin().x(), 300) << "finger 1 did not move";
    EXPECT_DOUBLE_EQ(boule().x(), 650);
    runtime->touchMove(1, 250, 100);
    EXPECT_DOUBLE_EQ(sapin().x(), 250);
    EXPECT_DOUBLE_EQ(boule().x(), 650);
}

// The finger sits at page y 200 while the bounds hold the object at 1. Restarting there takes an
// offset of 199, so the next move keeps y at 200 - 199 = 1, and x goes on from 300 to 340 with the
// finger.
TEST_F(DragTest, StartingAgainRestartsFromTheFingerWithoutAJump) {
    dragOnTouch(sapin(), false, Rect{0, 0, 1000, 1});
    runtime->touchDown(1, 300, 100);
    runtime->touchMove(1, 300, 300); // the bounds hold it on its line
    sapin().startTouchDrag(1, false, Rect{0, 0, 1000, 1});
    EXPECT_DOUBLE_EQ(sapin().x(), 300);
    runtime->touchMove(1, 340, 300);
    EXPECT_DOUBLE_EQ(sapin().x(), 340);
    EXPECT_DOUBLE_EQ(sapin().y(), 1) << "the new offset comes from the present finger position";
}

// The handler reads the position during the dispatch, so 400 proves that the drag was applied
// before the stage's handlers ran and not after them.
TEST_F(DragTest, MovedObjectsFollowBeforeMoveHandlersRun) {
    dragOnTouch(sapin());
    double seen = 0;
    int tag = 0;
    listen(runtime->stage(), EventType::TouchMove, &tag, [&](Event&) { seen = sapin().x(); });
    runtime->touchDown(1, 300, 100);
    runtime->touchMove(1, 400, 100);
    EXPECT_DOUBLE_EQ(seen, 400);
}

// The lift carries a new position without a move before it. The object must first follow to x =
// 1000, then the handlers run, and only then does the drag end.
TEST_F(DragTest, AFingersDragEndsWhenItLiftsAnywhereAfterTheLiftHandlers) {
    dragOnTouch(sapin());
    bool stillDragged = false;
    int tag = 0;
    listen(runtime->stage(), EventType::TouchEnd, &tag, [&](Event&) {
        // Lift handlers still see the object on the finger (it followed to the lift point).
        stillDragged = sapin().x() == 1000;
    });
    runtime->touchDown(1, 300, 100);
    runtime->touchUp(1, 1000, 100); // far from the object: its own handlers would not hear it
    EXPECT_TRUE(stillDragged);
    runtime->touchDown(1, 50, 50); // the same id again, on nothing draggable
    runtime->touchMove(1, 60, 60);
    EXPECT_DOUBLE_EQ(sapin().x(), 1000) << "the drag ended with the lift";
}

// The second press lands away from both tokens, so no new drag starts. If the old one survived,
// the move to 950 would carry the token along by 650.
TEST_F(DragTest, AFingerIdComingDownAgainWithoutItsLiftEndsTheOldFingersDrag) {
    dragOnTouch(sapin());
    runtime->touchDown(1, 300, 100);
    runtime->touchDown(1, 900, 500); // the device lost the lift and reused the id
    runtime->touchMove(1, 950, 500);
    EXPECT_DOUBLE_EQ(sapin().x(), 300) << "the tree jumped to a finger that never touched it";
    EXPECT_DOUBLE_EQ(sapin().y(), 0);
}

TEST_F(DragTest, ALiftOnlyEndsTheLiftingFingersDrag) {
    dragOnTouch(sapin());
    dragOnTouch(boule());
    runtime->touchDown(1, 300, 100);
    runtime->touchDown(2, 600, 100);
    runtime->touchUp(2, 600, 100);
    runtime->touchMove(1, 320, 100);
    EXPECT_DOUBLE_EQ(sapin().x(), 320);
    sapin().stopTouchDrag(1);
    runtime->touchMove(1, 400, 100);
    EXPECT_DOUBLE_EQ(sapin().x(), 320) << "stopTouchDrag ends it at once";
}

// Moves are made both while the object is off the stage and after it is back, so a drag that was
// merely paused would show as well.
TEST_F(DragTest, DragsOfObjectsThatLeftTheStageEnd) {
    dragOnTouch(sapin());
    // The tree may hold the only other reference, so this one keeps the object alive between
    // removeChild and addChild.
    auto held = std::static_pointer_cast<DisplayObject>(sapin().shared_from_this());
    runtime->touchDown(1, 300, 100);
    clip("page").removeChild(*held);
    runtime->touchMove(1, 500, 100);
    clip("page").addChild(held);
    runtime->touchMove(1, 600, 100);
    EXPECT_DOUBLE_EQ(held->x(), 300) << "the drag ended when the object left the stage";
}

// The press is 10 right of the origin, which explains 410 giving 400 and the pointer at 0 giving
// -10. Releasing the pointer does not end this kind of drag, unlike the lift of a finger.
TEST_F(DragTest, PointerDragsFollowThePointerAndThePrimaryFinger) {
    int tag = 0;
    listen(sapin(), EventType::MouseDown, &tag, [&](Event&) { sapin().startDrag(); });
    runtime->pointerDown(310, 100);
    runtime->pointerMove(410, 150);
    EXPECT_DOUBLE_EQ(sapin().x(), 400);
    EXPECT_DOUBLE_EQ(sapin().y(), 50);
    runtime->pointerUp(410, 150);
    runtime->pointerMove(0, 0);
    EXPECT_DOUBLE_EQ(sapin().x(), -10) << "a pointer drag lasts until stopDrag";
    sapin().stopDrag();
    runtime->pointerMove(100, 100);
    EXPECT_DOUBLE_EQ(sapin().x(), -10);
    // Puts the token back under (300, 100), since the touch must hit it for its MouseDown handler
    // to start a new drag.
    sapin().setPosition(300, 0);
    runtime->touchDown(5, 300, 100); // the primary finger presses the pointer too
    runtime->touchMove(5, 350, 100);
    EXPECT_DOUBLE_EQ(sapin().x(), 350);
}

} // namespace
} // namespace rt::test
