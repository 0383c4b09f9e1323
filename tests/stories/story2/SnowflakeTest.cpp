// The snowflake: its draws at set-up, its fall and sway, and its return above the stage.
#include "Story2Harness.h"

#include "stories/story2/Snowflake.h"
#include "stories/story2/page06_342.h"

#include <cmath>
#include <memory>

namespace {

using namespace story2test;

// Builds a flake through its symbol, so the cast also proves which class the symbol is bound to.
// The flake becomes a child of page 6, and callers go to that page first so that app.frames steps
// it. The random draws are made by the explicit SetInitialProperties call, after which a test may
// overwrite them.
std::shared_ptr<Snowflake> newFlake(Story2& app) {
    auto flake =
        std::dynamic_pointer_cast<Snowflake>(app.runtime().createClip(page06_342::snowflakeSymbol));
    EXPECT_NE(flake, nullptr) << "the snowflake symbol is not bound to the class Snowflake";
    app.page(6).addChild(flake);
    flake->SetInitialProperties();
    return flake;
}

TEST(Snowflake, EveryDrawAtSetUpLiesInItsRange) {
    Story2 app;
    app.toPage(6);
    // The draws are random, so one flake could lie in range by luck; 200 fresh ones make a wrong
    // range likely to show.
    for (int k = 0; k < 200; ++k) {
        auto flake = newFlake(app);
        ASSERT_TRUE(flake);
        // The ranges here include the lower bound and exclude the upper one, as a draw r from 0 up
        // to but not including 1 gives. The bounds of ySpeed, for example, fit 0.1 + 3 * r.
        EXPECT_GE(flake->xSpeed, 0.05);
        EXPECT_LT(flake->xSpeed, 0.15);
        EXPECT_GE(flake->ySpeed, 0.1);
        EXPECT_LT(flake->ySpeed, 3.1);
        EXPECT_GE(flake->radius, 0.1);
        EXPECT_LT(flake->radius, 2.1);
        EXPECT_GE(flake->scale, 0.01);
        EXPECT_LT(flake->scale, 1.01);
        // The value may exceed 1, and the check on alpha() below expects the clip to hold it
        // unclamped.
        EXPECT_GE(flake->alphaValue, 0.1);
        EXPECT_LT(flake->alphaValue, 1.1);
        // This is 1152, so a flake starts with x below 1152 and never in the last 128 units of
        // 1280.
        EXPECT_DOUBLE_EQ(flake->maxWidth, 1280 - 128);
        EXPECT_DOUBLE_EQ(flake->maxHeight, 800);
        EXPECT_GE(flake->x(), 0);
        EXPECT_LT(flake->x(), flake->maxWidth);
        EXPECT_GE(flake->y(), 0);
        EXPECT_LT(flake->y(), flake->maxHeight);
        EXPECT_DOUBLE_EQ(flake->xPos, flake->x()) << "the sway phase does not start at x";
        EXPECT_DOUBLE_EQ(flake->scaleX(), flake->scale);
        EXPECT_DOUBLE_EQ(flake->scaleY(), flake->scale);
        EXPECT_DOUBLE_EQ(flake->alpha(), flake->alphaValue);
        EXPECT_FALSE(flake->mouseEnabled()) << "a flake takes touches";
    }
}

TEST(Snowflake, EachFrameItSwaysByTheCosineOfItsPhaseAndFalls) {
    Story2 app;
    app.toPage(6);
    auto flake = newFlake(app);
    // Fixed values replace the draws so that one frame has an exact result. The phase advances
    // before it is used: 1 + 0.1 = 1.1, then x gains 2 * cos(1.1), about 0.91, and y goes from 200
    // to 203. The cosine is added to the current x, not to a fixed centre line.
    flake->setPosition(100, 200);
    flake->xPos = 1;
    flake->xSpeed = 0.1;
    flake->radius = 2;
    flake->ySpeed = 3;
    app.frames(1);
    EXPECT_DOUBLE_EQ(flake->xPos, 1.1);
    EXPECT_DOUBLE_EQ(flake->x(), 100 + 2 * std::cos(1.1));
    EXPECT_DOUBLE_EQ(flake->y(), 203);
}

TEST(Snowflake, ItReturnsAboveTheTopOnlyOnceStrictlyBelowTheStageAndSwaysOn) {
    Story2 app;
    app.toPage(6);
    auto flake = newFlake(app);
    // Without sway, x can change only through the return itself, and a fall of 1 per frame lets y
    // land exactly on the limit.
    flake->radius = 0;
    flake->ySpeed = 1;
    const double h = 16 * flake->scale; // the art is 16 units high
    // One frame short of the limit. With scale 0.5, h is 8: y starts at 807, reaches 808 and
    // stays, then passes 808 and is put at -18, and the frame after that gives -17.
    flake->setY(flake->maxHeight + h - 1);
    app.frames(1);
    EXPECT_DOUBLE_EQ(flake->y(), flake->maxHeight + h) << "returned at exactly the stage height";
    // Taken one frame before the return, so the phase must be exactly one xSpeed further on
    // afterwards.
    const double phase = flake->xPos;
    app.frames(1);
    EXPECT_DOUBLE_EQ(flake->y(), -10 - h) << "the flake did not return above the top";
    EXPECT_GE(flake->x(), 0);
    EXPECT_LT(flake->x(), flake->maxWidth);
    EXPECT_DOUBLE_EQ(flake->xPos, phase + flake->xSpeed) << "the sway phase was reset";
    app.frames(1);
    EXPECT_DOUBLE_EQ(flake->y(), -9 - h) << "the returned flake does not fall in again";
}

} // namespace
