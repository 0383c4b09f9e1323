// Story 5 page 1: three shoes set out on one zone by release tests at scale 1, in any order;
// detection at the next frame, the reward a second later.
#include "Story5Harness.h"

#include "pages/DropTest.h"
#include "stories/story5/page01_691.h"

#include <string>

namespace {

using namespace story5test;

// The brown shoe goes first and alone, so a flag set for another shoe shows at once; the red and
// yellow ones follow in a single run. The pick-up and place sounds are both counted from before
// the first carry.
TEST(Story5Page01, EachShoeSetOutSetsOnlyItsOwnFlagInAnyOrder) {
    Story5 app;
    auto& page = app.pageAs<page01_691>(1);
    const auto zone = app.centreOf(page.child("zonePage01"));
    const auto before = app.mark();
    app.carry(page.child("soulierMarron"), zone);
    EXPECT_TRUE(page.soulierMarronRange);
    EXPECT_FALSE(page.soulierJauneRange || page.soulierRougeRange)
        << "setting out the brown shoe counted another shoe";
    EXPECT_FALSE(page.child("soulierMarron").visible()) << "the set-out shoe is still shown";
    EXPECT_TRUE(page.child("soulierMarron02").visible()) << "its set-out twin is not shown";
    EXPECT_FALSE(page.child("soulierJaune02").visible());
    EXPECT_EQ(app.startsOf("prendrechaussure", before), 1);
    EXPECT_EQ(app.startsOf("pauserChaussure", before), 1);
    // The hidden shoe takes no touches: a touch there reaches nothing of it.
    app.tap(page.child("soulierMarron02"));
    EXPECT_EQ(app.startsOf("prendrechaussure", before), 1);
    app.carry(page.child("soulierRouge"), zone);
    app.carry(page.child("soulierJaune"), zone);
    EXPECT_TRUE(page.soulierJauneRange && page.soulierRougeRange);
}

TEST(Story5Page01, DetectionComesAtTheNextFrameAndTheRewardASecondLater) {
    Story5 app;
    auto& page = app.pageAs<page01_691>(1);
    setOutShoes(app);
    // Holds only if setOutShoes() ends without running a frame, since the check that all three
    // shoes are out runs per frame and not in the finger-up.
    EXPECT_EQ(app.narrationFrame(1), 1) << "the page changed in the finger-up, before a frame";
    EXPECT_TRUE(page.child("lapinCorpsPage01").visible());
    app.frames(1);
    EXPECT_EQ(app.narrationFrame(1), 2);
    EXPECT_EQ(page.child("bullePage01").currentFrame(), 1)
        << "the bubble is not the page's to move";
    for (const char* who : {"zorviPage01", "lapinPage01", "cochonPage01"})
        EXPECT_EQ(page.child(who).currentFrame(), 2) << who << " kept its first pose";
    EXPECT_FALSE(page.child("lapinCorpsPage01").visible()) << "the rabbit's body is still shown";
    for (const char* shown :
         {"ACTzorvi02Page01", "ACTlapin02Page01", "ACTcochon02Page01", "ACTchaussurePage01"})
        EXPECT_TRUE(page.child(shown).visible()) << shown << " not shown at detection";
    for (const char* hidden : {"ACTzorviPage01", "ACTlapinPage01", "ACTcochonPage01"})
        EXPECT_FALSE(page.child(hidden).visible()) << hidden << " not hidden at detection";
    EXPECT_FALSE(app.rewarded(1));
    const auto before = app.mark();
    // 990 and then 20 more make 1010 ms, which puts the end of the 1000 ms delay between the two
    // waits.
    app.wait(990);
    EXPECT_FALSE(app.rewarded(1)) << "the reward came before its second";
    EXPECT_EQ(app.startsOf("starWin", before), 0);
    app.wait(20);
    EXPECT_TRUE(app.rewarded(1));
    EXPECT_EQ(app.startsOf("starWin", before), 1);
}

// Where the shoe lies when the finger lifts, relative to the zone's right edge.
struct ReleaseCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    const char* what;
    double gap; // between the shoe's right edge and the zone's left edge, at scale 1
    bool accepted;
};

// The case's name in test listings, instead of its bytes.
void PrintTo(const ReleaseCase& c, std::ostream* out) {
    *out << c.name;
}

// Carries no state of its own: the test builds a new app for each case.
class Story5Page01Release : public ::testing::TestWithParam<ReleaseCase> {};

// The shoe is pressed and let go at one point, so only its size changes between the two
// measurements. Held at 1.1 it reaches into the zone; the finger-up sets it back to 1 before it is
// tested, so the gap at scale 1 decides.
TEST_P(Story5Page01Release, TheTestMeasuresTheShoeAtScaleOne) {
    const auto& c = GetParam();
    Story5 app;
    auto& page = app.pageAs<page01_691>(1);
    auto& shoe = page.child("soulierRouge");
    app.placeLeftOf(shoe, page.child("zonePage01"), c.gap);
    const double x = shoe.x();
    const auto p = app.cornerOf(shoe);
    app.runtime().touchDown(1, p.x, p.y);
    app.frames(1);
    EXPECT_DOUBLE_EQ(shoe.scaleX(), 1.1) << "a held shoe is not enlarged";
    // Both cases lie below 9, so the enlarged shoe hits in both. With a gap of 2 this is true and
    // the release still refuses the shoe, which shows that the release does not measure the held
    // size.
    EXPECT_EQ(pages::dropTest(shoe, page.child("zonePage01")), c.gap < 9)
        << "the enlarged shoe should reach into the zone";
    app.runtime().touchUp(1, p.x, p.y);
    EXPECT_EQ(page.soulierRougeRange, c.accepted) << c.what;
    EXPECT_DOUBLE_EQ(shoe.scaleX(), 1) << "the shoe kept its held size";
    EXPECT_DOUBLE_EQ(shoe.scaleY(), 1);
    if (!c.accepted) {
        EXPECT_TRUE(shoe.visible());
        EXPECT_NEAR(shoe.x(), x, 0.2) << "a missed shoe did not stay where it was let go";
    }
}

// The lambda names the runs after their case; without it GoogleTest would number them.
INSTANTIATE_TEST_SUITE_P(
    Edges, Story5Page01Release,
    ::testing::Values(ReleaseCase{"OnePixelOver", "one pixel over the zone is a hit", -1, true},
                      ReleaseCase{"OverOnlyWhenEnlarged",
                                  "over the zone only when enlarged is a miss", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Story5Page01, AMissedShoeIsPickedUpAgainWithItsSoundAndDepth) {
    Story5 app;
    auto& page = app.pageAs<page01_691>(1);
    auto& shoe = page.child("soulierJaune");
    // Depth 34 needs 35 children, and one more, at index 35, to lie above the held shoe.
    ASSERT_GT(page.numChildren(), 35) << "the page has no clip kept above its drag depth";
    const auto before = app.mark();
    const auto from = app.centreOf(shoe);
    app.carry(shoe, {from.x + 40, from.y - 150});
    EXPECT_TRUE(app.debugSaid("drop")) << "a development run did not note the shoe's release";
    EXPECT_TRUE(shoe.visible());
    EXPECT_FALSE(page.soulierJauneRange);
    // Sent down to 14 first, so index 34 further on can only come from the second pick-up and not
    // be left from the first.
    page.setChildIndex(shoe, 14);
    app.carry(shoe, app.centreOf(page.child("zonePage01")));
    EXPECT_EQ(app.startsOf("prendrechaussure", before), 2);
    EXPECT_EQ(page.getChildIndex(shoe), 34) << "the second pick-up did not raise it to its depth";
    EXPECT_TRUE(page.soulierJauneRange);
}

// The tap hides ACTlapinPage01 for as long as its sound lasts, and 3000 ms outlasts the swap.
// Detection hides it too, but the sound's end shows it again whether or not the swap has happened,
// so both rabbit hotspots end up shown.
TEST(Story5Page01, ABeforeHotspotStillSoundingAtTheSwapComesBackBesideItsTwin) {
    Story5 app(soundLengths({{"lapinNormal", 3000}}));
    auto& page = app.pageAs<page01_691>(1);
    app.tap(page.child("ACTlapinPage01"));
    EXPECT_FALSE(page.child("ACTlapinPage01").visible());
    setOutShoes(app);
    app.frames(1);
    EXPECT_TRUE(page.child("ACTlapin02Page01").visible());
    EXPECT_FALSE(page.child("ACTlapinPage01").visible());
    app.wait(2000);
    EXPECT_TRUE(page.child("ACTlapinPage01").visible())
        << "the rabbit's first hotspot did not come back at the end of its sound";
    EXPECT_TRUE(page.child("ACTlapin02Page01").visible());
}

TEST(Story5Page01, TheShoeHotspotOverlapsThePlaceSoundAndWaitsForItsOwn) {
    Story5 app(soundLengths({{"pauserChaussure", 800}}));
    auto& page = app.pageAs<page01_691>(1);
    setOutShoes(app);
    app.frames(1);
    // Taken after the shoes are out, so their own place sounds do not count and the 1 below is the
    // hotspot's.
    const auto before = app.mark();
    app.tap(page.child("ACTchaussurePage01"));
    EXPECT_EQ(app.startsOf("pauserChaussure", before), 1);
    EXPECT_FALSE(page.child("ACTchaussurePage01").visible());
    // 700 ms is short of the 800 ms sound the tap started; the 120 more make 820 and pass its end.
    app.wait(700);
    EXPECT_FALSE(page.child("ACTchaussurePage01").visible())
        << "the end of the last shoe's place sound showed the hotspot";
    app.wait(120);
    EXPECT_TRUE(page.child("ACTchaussurePage01").visible());
}

} // namespace
