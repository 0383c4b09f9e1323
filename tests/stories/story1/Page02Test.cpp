// Story 1 page 2: baubles hang at once on the tree's zone, the swap comes at detection.
#include "Story1Harness.h"

#include "stories/story1/page02_84.h"

namespace {

using namespace story1test;

// Hangs baubles on page 2's tree with simulated fingers and checks page.i, the sounds and the
// visible children after each step. A bauble that meets the zone is hidden under the finger and
// its bouleSapin twin shown, with no lift needed. When page.i reaches 8 the characters and
// hotspots swap at once, while the stars wait for page.timerStarWin. The cases use toPage(2)
// before they fetch the page, and each has its own Story1.
TEST(Story1Page02, ABaubleHangsWhileHeldAndVanishesFromUnderTheFinger) {
    Story1 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_84>(2);
    const auto before = app.mark();
    auto& bauble = page.child("boule3");
    const auto from = app.centreOf(bauble);
    app.slide(1, from, app.centreOf(page.child("zonePage02")));
    EXPECT_FALSE(bauble.visible()) << "bauble 3 still shown after hanging";
    EXPECT_TRUE(page.child("bouleSapin3").visible());
    EXPECT_EQ(page.i, 1);
    EXPECT_EQ(app.startsOf("accrocher", before), 1);
    EXPECT_EQ(app.startsOf("prendre", before), 1);
    app.runtime().touchUp(1, 0, 0);
    app.frames(3);
    EXPECT_EQ(page.i, 1) << "a hung bauble counted twice";
}

// A miss leaves the bauble visible, at scale 1 and with page.i at 0, so it can be picked up again
// without limit by this test's two carries.
TEST(Story1Page02, ABaubleLetGoBesideTheZoneStaysAndIsRaisedAgainAtEachPickUp) {
    Story1 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_84>(2);
    auto& bauble = page.child("boule1");
    const auto before = app.mark();
    app.carry(bauble, {700, 300});
    EXPECT_TRUE(bauble.visible());
    EXPECT_DOUBLE_EQ(bauble.scaleX(), 1);
    EXPECT_EQ(page.getChildIndex(bauble), 39);
    // Sent to the bottom on purpose: index 39 would otherwise remain from the first carry and
    // prove nothing about the second pick-up.
    page.setChildIndex(bauble, 0);
    app.carry(bauble, {650, 250});
    EXPECT_EQ(page.getChildIndex(bauble), 39) << "the drag depth is not applied at every pick-up";
    EXPECT_EQ(app.startsOf("prendre", before), 2);
    EXPECT_EQ(page.i, 0);
}

TEST(Story1Page02, TwoBaublesInOneFrameCountTwoAndTheCheckSeesThemThatFrame) {
    Story1 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_84>(2);
    // Six are hung beforehand so that the last two can arrive together and complete the set of
    // eight.
    for (int n = 1; n <= 6; ++n)
        hangBauble(app, n);
    ASSERT_EQ(page.i, 6);
    const auto zone = app.centreOf(page.child("zonePage02"));
    const auto a = app.centreOf(page.child("boule7"));
    const auto b = app.centreOf(page.child("boule8"));
    auto& rt = app.runtime();
    rt.touchDown(1, a.x, a.y);
    rt.touchDown(2, b.x, b.y);
    // Both moves are made before any frame runs, so one frame has to take page.i from 6 straight
    // to 8. A check that ran ahead of the second bauble would leave the timer idle until a later
    // frame.
    rt.touchMove(1, zone.x, zone.y);
    rt.touchMove(2, zone.x + 10, zone.y + 10);
    app.frames(1);
    EXPECT_EQ(page.i, 8);
    EXPECT_TRUE(page.timerStarWin->running()) << "the check did not see both baubles that frame";
    EXPECT_TRUE(page.child("ACTzorvi02Page02").visible()) << "no swap at detection";
    EXPECT_FALSE(page.child("ACTzorviPage02").visible());
    EXPECT_EQ(page.child("zorviPage02").currentFrame(), 2);
    EXPECT_EQ(page.child("boite").currentFrame(), 2);
    EXPECT_EQ(app.narrationFrame(2), 2);
    // The swap is already visible here although the reward is not; only the 800 ms wait brings the
    // stars.
    EXPECT_FALSE(app.rewarded(2));
    app.wait(800);
    EXPECT_TRUE(app.rewarded(2));
}

TEST(Story1Page02, AFingerOnTheBoxDrawingPicksUpTheBaubleBeneath) {
    Story1 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_84>(2);
    auto& bauble = page.child("boule4");
    auto box = bauble.bounds();
    ASSERT_TRUE(box && page.child("boite").bounds()->overlaps(*box));
    // Halfway across the bauble and 5 above its lower edge, a point that the next assertion
    // confirms to lie within the box's bounds too. Without that overlap the touch would show
    // nothing about the box letting fingers through.
    const rt::Point under{box->x + box->width / 2, box->bottom() - 5};
    ASSERT_TRUE(page.child("boite").bounds()->contains(under)) << "the box does not cover it";
    const auto before = app.mark();
    app.runtime().touchDown(1, under.x, under.y);
    EXPECT_EQ(app.startsOf("prendre", before), 1);
    EXPECT_DOUBLE_EQ(bauble.scaleX(), 1.3);
}

TEST(Story1Page02, ABeforeHotspotTouchedJustBeforeTheSwapComesBackBesideItsTwin) {
    Story1 app;
    app.toPage(2);
    auto& page = app.pageAs<page02_84>(2);
    for (int n = 1; n <= 7; ++n)
        hangBauble(app, n);
    // The tap leaves a re-show pending for this hotspot. The eighth bauble then hides it in the
    // swap, and the pending re-show still brings it back, so both it and its twin end up visible.
    app.tap(page.child("ACTzorviPage02"));
    hangBauble(app, 8);
    EXPECT_FALSE(page.child("ACTzorviPage02").visible());
    app.wait(1000);
    EXPECT_TRUE(page.child("ACTzorviPage02").visible()) << "the re-show is not unconditional";
    EXPECT_TRUE(page.child("ACTzorvi02Page02").visible());
}

} // namespace

namespace {

using namespace story1test;

// Leaves the page through the pointer while a finger still holds a bauble, then goes on using that
// finger. The bauble must keep the x it had at the moment of leaving.
TEST(Story1Page02, LeavingWithABaubleInHandEndsItsDragAndTheLeftPageTakesNoTouches) {
    Story1 app;
    app.toPage(2);
    auto& left = app.pageAs<page02_84>(2);
    auto& bauble = left.child("boule1");
    const auto from = app.centreOf(bauble);
    app.slide(1, from, {from.x + 100, from.y - 200});
    const double x = bauble.x();
    // The next button answers a click: the pointer alone, while the finger holds the bauble.
    const auto next = app.centreOf(app.root().child("nextBtn"));
    app.runtime().pointerDown(next.x, next.y);
    app.runtime().pointerUp(next.x, next.y);
    ASSERT_EQ(app.story().currentFrame(), 3);
    app.moveTo(1, {from.x + 100, from.y - 200}, {from.x + 300, from.y - 300}, 3);
    app.runtime().touchUp(1, from.x + 300, from.y - 300);
    EXPECT_DOUBLE_EQ(bauble.x(), x) << "the left page's bauble still follows the finger";
    // The pick-up scale is 1.3 and a put-down restores 1, so a value of 1.3 after the lift shows
    // that the lift never arrived.
    EXPECT_DOUBLE_EQ(bauble.scaleX(), 1.3) << "no put-down reached the left page";
    const auto before = app.mark();
    // A new finger touches the spot where the bauble first lay, now that page 3 is current; a page
    // that still listened would play "prendre".
    app.runtime().touchDown(2, from.x, from.y);
    app.runtime().touchUp(2, from.x, from.y);
    EXPECT_EQ(app.startsOf("prendre", before), 0) << "the left page answered a touch";
}

} // namespace
