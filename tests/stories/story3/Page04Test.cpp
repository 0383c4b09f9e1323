// Story 3 page 4: the blankets in their order, each laid only when released over the one place
// on the pig that takes all three.
#include "Story3Harness.h"

#include "pages/DropTest.h"
#include "stories/story3/page04_422.h"

#include <tuple>

namespace {

using namespace story3test;

// Checks the two rules for laying a blanket: its turn has come, and it is released over the purple
// place. page.i holds the number laid and so also tells whose turn it is, red first, then purple,
// then green. A refused blanket is tested for having no effect at all, in place, scale and sound.
// The third one laid brings the swap at the next frame and the reward after a delay, so the last
// test checks the two moments apart.
TEST(Story3Page04, ABlanketBeforeItsTurnNeitherMovesNorSounds) {
    Story3 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_422>(4);
    for (auto name : {"couvertureViolette", "couvertureVerte"}) {
        auto& blanket = page.child(name);
        const double x = blanket.x();
        const auto before = app.mark();
        // The carry aims at the place that accepts every blanket, so a refusal here can only come
        // from the order.
        app.carry(blanket, app.centreOf(page.child("ACTcouvertureViolette")));
        EXPECT_DOUBLE_EQ(blanket.x(), x) << name << " moved before its turn";
        EXPECT_DOUBLE_EQ(blanket.scaleX(), 1) << name;
        EXPECT_TRUE(app.soundsSince(before).empty()) << name << " made a sound before its turn";
        EXPECT_EQ(page.i, 0);
    }
    layBlanket(app, "couvertureVerte");
    EXPECT_EQ(page.i, 0) << "the green blanket jumped the queue";
    layBlanket(app, "couvertureRouge");
    EXPECT_EQ(page.i, 1);
    const auto before = app.mark();
    // With i at 1 it is the purple blanket's turn, so the green one is refused for the second time
    // and does not even play the pick-up sound.
    layBlanket(app, "couvertureVerte");
    EXPECT_EQ(page.i, 1) << "the green blanket was laid before the purple one";
    EXPECT_EQ(app.startsOf("prendreCouverture", before), 0);
}

TEST(Story3Page04, OnlyThePurplePlaceOnThePigTakesABlanket) {
    Story3 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_422>(4);
    // With exactly 36 children the top index would also be 35, and the depth check below could not
    // tell a fixed depth from a move to the front.
    ASSERT_GT(page.numChildren(), 36) << "the scene leaves no clips above the drag depth 35";
    auto& red = page.child("couvertureRouge");
    const auto redBox = *page.child("ACTcouvertureRouge").bounds();
    const auto purpleBox = *page.child("ACTcouvertureViolette").bounds();
    const auto greenBox = *page.child("ACTcouvertureVerte").bounds();
    // Half the width turns a wanted edge into the centre that carry needs. If the blanket were 200
    // wide and the red place began at x 300, the centre would be 210 and the blanket would span
    // 110 to 310, covering just 10 units of that place.
    const double halfWidth = red.bounds()->width / 2;
    // Centres at which the red blanket overlaps the red or the green place and not the purple.
    const std::tuple<const char*, const char*, rt::Point> misses[] = {
        {"the red place",
         "ACTcouvertureRouge",
         {redBox.x + 10 - halfWidth, redBox.y + redBox.height / 2}},
        {"the green place",
         "ACTcouvertureVerte",
         {greenBox.x + greenBox.width - 10 + halfWidth, greenBox.y + greenBox.height / 2}},
    };
    for (auto [what, place, at] : misses) {
        app.carry(red, at);
        // Without this guard a blanket dropped on empty stage would pass the checks below for the
        // wrong reason.
        ASSERT_TRUE(pages::dropTest(red, page.child(place))) << "the blanket missed " << what;
        EXPECT_TRUE(red.visible()) << "laid on " << what;
        EXPECT_EQ(page.i, 0) << "laid on " << what;
    }
    // The misses above also picked the blanket up, so a new mark is needed for the counts of 1
    // below.
    const auto before = app.mark();
    app.down(red);
    EXPECT_EQ(page.getChildIndex(red), 35) << "not raised to the drag depth";
    EXPECT_DOUBLE_EQ(red.scaleX(), 1.3);
    app.moveTo(1, app.centreOf(red), {purpleBox.x + purpleBox.width / 2, purpleBox.y + 50});
    // The blanket rests over the right place for two frames with the finger down, which shows that
    // the lift decides and not the overlap.
    app.frames(2);
    EXPECT_EQ(page.i, 0) << "laid while still held";
    app.up(red);
    EXPECT_FALSE(red.visible());
    EXPECT_TRUE(page.child("couvertureRougeCochon").visible());
    EXPECT_EQ(page.i, 1);
    EXPECT_EQ(app.startsOf("prendreCouverture", before), 1);
    EXPECT_EQ(app.startsOf("pauserCouverture", before), 1);
    EXPECT_TRUE(page.child("couvertureViolette").visible());
}

TEST(Story3Page04, TheThirdBlanketBringsTheSwapAndTheReward) {
    Story3 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_422>(4);
    // The pig's before hotspot touched just before the last blanket comes back beside its twin.
    layBlanket(app, "couvertureRouge");
    layBlanket(app, "couvertureViolette");
    // The tap hides this hotspot until its sound ends, which happens after the swap has already
    // shown the second one.
    app.tap(page.child("ACTcochonPage04"));
    const auto before = app.mark();
    layBlanket(app, "couvertureVerte");
    EXPECT_EQ(page.i, 3);
    // The count reaches 3 at the release, but the new poses and hotspots need this frame.
    app.frames(1);
    EXPECT_EQ(page.child("zorviPage04").currentFrame(), 2);
    EXPECT_TRUE(page.child("ACTzorvi02Page04").visible());
    EXPECT_TRUE(page.child("ACTcochon02Page04").visible());
    EXPECT_FALSE(page.child("ACTzorviPage04").visible());
    EXPECT_EQ(app.narrationFrame(4), 2);
    for (auto twin : {"couvertureRougeCochon", "couvertureVioletteCochon", "couvertureVerteCochon"})
        EXPECT_TRUE(page.child(twin).visible()) << twin;
    // This wait covers both the reward and the end of the sound started by the tap before the last
    // blanket.
    app.wait(900);
    EXPECT_TRUE(app.rewarded(4));
    EXPECT_EQ(app.startsOf("starWin", before), 1);
    EXPECT_TRUE(page.child("ACTcochonPage04").visible())
        << "the pig's before hotspot did not come back at the end of its sound";
    const auto after = app.mark();
    app.tap(page.child("ACTcochon02Page04"));
    EXPECT_EQ(app.startsOf("cochonTriste", after), 1);
}

} // namespace
