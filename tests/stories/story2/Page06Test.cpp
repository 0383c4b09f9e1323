// Story 2 page 6: a single-axis jolt against a stored gravity baseline makes it snow; the shared
// flag keeps a left page from taking shakes.
#include "Story2Harness.h"

#include "shell/RefsX.h"
#include "stories/story2/Snowflake.h"
#include "stories/story2/page06_342.h"

#include <memory>
#include <ostream>
#include <vector>

namespace {

using namespace story2test;

// Feeds accelerometer readings to page 6 and checks which sequences count as a shake and what a
// shake then does. A reading is handled at once and sets accelerometerOk and the shared
// RefsX::shakeIt04; the next frame adds 100 snowflakes and swaps the page, and the chapter's end
// sound follows 500 ms later. Leaving the page sets the shared flag too, which blocks later jolts
// until a new visit clears it.
struct Reading {
    double x, y, z;
};

// The readings are fed in order to one page, and shaken is the state after the last of them, so a
// case can include readings that replace or lose the baseline on the way.
struct ShakeCase {
    const char* what;
    std::vector<Reading> readings;
    bool shaken;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its description
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ShakeCase& c) {
    return out << c.what;
}

// Looks at direct children only, which is where the page puts its flakes; the cast gives null for
// a clip of another type, so that clip adds 0.
int snowflakesOn(const rt::Clip& page) {
    int n = 0;
    for (const auto& child : page.children())
        n += dynamic_cast<const Snowflake*>(child.get()) != nullptr;
    return n;
}

class ShakeTest : public ::testing::TestWithParam<ShakeCase> {};

// No frame runs between the readings, so the two flags show what the readings alone decided, and
// the snow appears only after the frame that follows. The jolt cases need 0.3 on x or y, or 0.5 on
// z, with the other axes under 0.25. From baseline (0, 0, -1), a reading of (0.3, 0.25, -1) fails
// because y reaches 0.25.
TEST_P(ShakeTest, OnlyASingleAxisJoltAgainstAStoredBaselineCounts) {
    Story2 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_342>(6);
    for (const auto& r : GetParam().readings)
        app.runtime().accelerometerReading(r.x, r.y, r.z);
    EXPECT_EQ(page.accelerometerOk, GetParam().shaken);
    // This flag is shared between pages and can still be true from an earlier case in the same
    // process; the false cases rely on a visit to page 6 clearing it.
    EXPECT_EQ(RefsX::shakeIt04, GetParam().shaken);
    app.frames(1);
    EXPECT_EQ(snowflakesOn(page), GetParam().shaken ? 100 : 0);
}

// Baselines at 0 or -1 keep the differences exact, so the thresholds themselves are tested.
INSTANTIATE_TEST_SUITE_P(
    Story2Page06, ShakeTest,
    ::testing::Values(
        ShakeCase{"x changed by exactly 0.3 alone", {{0, 0, -1}, {0.3, 0, -1}}, true},
        ShakeCase{"y changed by exactly 0.3 alone", {{0, 0, -1}, {0, -0.3, -1}}, true},
        ShakeCase{"x 0.3 with y exactly 0.25", {{0, 0, -1}, {0.3, 0.25, -1}}, false},
        ShakeCase{"x 0.3 with z just below 0.25", {{0, 0, -1}, {0.3, 0, -0.75 - 1e-9}}, true},
        ShakeCase{"z changed by 0.49 alone", {{0, 0, -1}, {0, 0, -0.51}}, false},
        ShakeCase{"z changed by exactly 0.5 alone", {{0, 0, -1}, {0, 0, -0.5}}, true},
        ShakeCase{"two axes at once", {{0, 0, -1}, {0.4, 0.4, -1}}, false},
        ShakeCase{"the first reading is never tested", {{0.5, 0, -1}}, false},
        ShakeCase{"a baseline at x exactly 0.1 is not stored", {{0.1, 0, -1}, {0.4, 0, -1}}, false},
        ShakeCase{
            "a baseline at x exactly -0.1 is not stored", {{-0.1, 0, -1}, {0.2, 0, -1}}, false},
        // Against the first baseline the third reading moves two axes; against the second, one.
        ShakeCase{"a still reading becomes the next baseline",
                  {{0, 0, -1}, {0.0625, 0.25, -1}, {0.4375, 0.25, -1}},
                  true},
        ShakeCase{"a non-jolt outside the band leaves no baseline",
                  {{0, 0, -1}, {0.4, 0.4, -1}, {0.8, 0.4, -1}},
                  false},
        // Tested against the stale baseline, the third reading would be a jolt on y.
        ShakeCase{"the next reading in the band is stored, not tested",
                  {{0, 0, -1}, {0.4, 0.4, -1}, {0, 0.4, -1}},
                  false},
        ShakeCase{"the reading stored after a lost baseline is the new one",
                  {{0, 0, -1}, {0.4, 0.4, -1}, {0, 0.4, -1}, {0.3, 0.4, -1}},
                  true},
        ShakeCase{"a device held tilted never gives a baseline",
                  {{0.5, 0, -1}, {0.9, 0, -1}, {0.5, 0, -1}, {0.9, 0, -1}},
                  false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Story2Page06, AShakeMakesItSnowAtTheNextFrameAndEndsTheChapterHalfASecondLater) {
    Story2 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_342>(6);
    EXPECT_FALSE(page.child("ACTzorvi02Page06").visible());
    const auto before = app.mark();
    shake(app);
    EXPECT_TRUE(page.accelerometerOk);
    EXPECT_EQ(page.child("zorviPage06").currentFrame(), 1) << "the page changed before a frame";
    EXPECT_EQ(app.startsOf("secouer", before), 0);
    app.frames(1);
    const auto detected = app.runtime().nowUs();
    EXPECT_EQ(page.child("zorviPage06").currentFrame(), 2);
    EXPECT_EQ(page.child("bullePage06").currentFrame(), 2);
    EXPECT_TRUE(page.child("ACTzorvi02Page06").visible());
    EXPECT_FALSE(page.child("ACTzorviPage06").visible());
    EXPECT_EQ(app.startsOf("secouer", before), 1);
    EXPECT_EQ(app.narrationFrame(6), 2);
    // The flakes lie above every other clip of the page, hotspots included.
    const int total = page.numChildren();
    EXPECT_EQ(snowflakesOn(page), 100);
    // Children are listed from back to front, so the last 100 places must all hold flakes for the
    // snow to cover the hotspots.
    for (int k = total - 100; k < total; ++k)
        EXPECT_NE(dynamic_cast<const Snowflake*>(page.children()[k].get()), nullptr)
            << "a clip lies above the snowfall at " << k;
    // Detection also drops the accelerometer listener, so the shake further down cannot start a
    // second snowfall.
    EXPECT_FALSE(page.acc->hasSubscribers(rt::EventType::Accelerometer));
    app.runtime().advanceTo(detected + 499000);
    EXPECT_FALSE(app.rewarded(6));
    app.runtime().advanceTo(detected + 500000);
    EXPECT_TRUE(app.rewarded(6));
    EXPECT_EQ(app.startsOf("finChapitre", before), 1);
    EXPECT_EQ(app.startsOf("starWin", before), 0) << "the last page played the star sound";

    // Shaking after success does nothing; the flakes keep falling.
    auto& flake = dynamic_cast<Snowflake&>(*page.children().back());
    const double y = flake.y();
    shake(app);
    app.frames(2);
    EXPECT_EQ(snowflakesOn(page), 100);
    EXPECT_EQ(app.startsOf("secouer", before), 1);
    EXPECT_NE(flake.y(), y) << "the snowfall stopped after the reward";
}

TEST(Story2Page06, TwoJoltsInQuickSuccessionMakeOneSnowfall) {
    Story2 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_342>(6);
    shake(app);
    // A new baseline and a 0.5 jolt on x arrive before the first shake has had its frame; alone
    // they would count as a shake.
    app.runtime().accelerometerReading(0, 0, -1);
    app.runtime().accelerometerReading(0.5, 0, -1);
    app.frames(3);
    EXPECT_EQ(snowflakesOn(page), 100);
}

TEST(Story2Page06, APageLeftBeforeItsShakeStopsListeningAndIgnoresALateJolt) {
    Story2 app;
    app.toPage(6);
    // The shared pointer keeps the page alive after it is left, so its flags and listeners can
    // still be read. It also means the page of the next visit cannot reuse its address, which the
    // comparison of the two pages further down needs.
    auto left = std::static_pointer_cast<page06_342>(app.page(6).shared_from_this());
    app.runtime().accelerometerReading(0, 0, -1); // its baseline
    app.previous();
    EXPECT_TRUE(RefsX::shakeIt04);
    // A jolt before the left page's next frame finds the flag set.
    app.runtime().accelerometerReading(0.5, 0, -1);
    // With the stored baseline this was a full 0.5 jolt on x, so only the shared flag held it
    // back; the listener itself goes at the page's next frame.
    EXPECT_FALSE(left->accelerometerOk);
    app.frames(1);
    EXPECT_FALSE(left->acc->hasSubscribers(rt::EventType::Accelerometer))
        << "the left page still listens to the accelerometer";

    // Back again: a new page, the flag cleared, a new shake makes a new snowfall.
    const auto before = app.mark();
    app.next();
    app.frames(1);
    EXPECT_FALSE(RefsX::shakeIt04);
    auto& page = app.pageAs<page06_342>(6);
    EXPECT_NE(&page, left.get());
    shake(app);
    app.frames(1);
    EXPECT_EQ(snowflakesOn(page), 100);
    EXPECT_EQ(snowflakesOn(*left), 0);
    EXPECT_EQ(app.startsOf("secouer", before), 1);
}

// The page 6 now shown, held so that it can be watched once it is left.
std::shared_ptr<page06_342> holdShownPage(Story2& app) {
    return std::static_pointer_cast<page06_342>(app.page(6).shared_from_this());
}

TEST(Story2Page06, LeftAndEnteredAgainWithinOneFrameTheShownPageTakesTheShake) {
    // A quick double tap: the left page never sees the flag set at a frame, yet it must not
    // take the jolt that the shown page waits for.
    Story2 app;
    app.toPage(6);
    auto left = holdShownPage(app);
    const auto before = app.mark();
    app.previous();
    app.next();
    app.frames(2);
    auto& page = app.pageAs<page06_342>(6);
    ASSERT_NE(&page, left.get());
    EXPECT_FALSE(left->acc->hasSubscribers(rt::EventType::Accelerometer))
        << "the left page still listens to the accelerometer";
    app.runtime().accelerometerReading(0, 0, -1);
    app.runtime().accelerometerReading(0.3, 0, -1);
    app.frames(1);
    EXPECT_FALSE(left->accelerometerOk) << "the left page took the shake";
    EXPECT_TRUE(page.accelerometerOk);
    EXPECT_EQ(page.child("zorviPage06").currentFrame(), 2);
    EXPECT_EQ(snowflakesOn(page), 100);
    EXPECT_EQ(app.startsOf("secouer", before), 1);
    app.wait(500);
    EXPECT_TRUE(app.rewarded(6));
    EXPECT_EQ(app.startsOf("finChapitre", before), 1);
}

// Every flake of the page, held weakly: expired once nothing keeps the flake.
std::vector<std::weak_ptr<Snowflake>> flakesOf(rt::Clip& page) {
    std::vector<std::weak_ptr<Snowflake>> out;
    for (const auto& child : page.children())
        if (auto flake = std::dynamic_pointer_cast<Snowflake>(child))
            out.push_back(flake);
    return out;
}

int aliveOf(const std::vector<std::weak_ptr<Snowflake>>& flakes) {
    int n = 0;
    for (const auto& f : flakes)
        n += !f.expired();
    return n;
}

TEST(Story2Page06, TheSnowfallOfALeftPageStopsAndIsReleased) {
    // Left either way while it snows: forwards to the menu, back to page 5.
    for (bool forwards : {true, false}) {
        SCOPED_TRACE(forwards ? "next to the menu" : "previous to page 5");
        Story2 app;
        app.toPage(6);
        auto left = holdShownPage(app);
        shake(app);
        app.frames(3);
        auto flakes = flakesOf(*left);
        ASSERT_EQ(flakes.size(), 100u);
        if (forwards)
            app.next();
        else
            app.previous();
        EXPECT_EQ(aliveOf(flakes), 0) << "flakes of a left page are still kept";
        EXPECT_EQ(snowflakesOn(*left), 0);
        app.wait(1000);
        EXPECT_EQ(aliveOf(flakes), 0);
    }
}

TEST(Story2Page06, ASnowfallMadeAfterThePageLeftIsReleasedAtTheNextFrame) {
    Story2 app;
    app.toPage(6);
    auto left = holdShownPage(app);
    shake(app);
    app.previous();
    app.frames(1); // the left page's detection makes its snowfall unseen
    auto flakes = flakesOf(*left);
    ASSERT_EQ(flakes.size(), 100u);
    app.frames(1);
    EXPECT_EQ(aliveOf(flakes), 0) << "flakes made off the stage are still kept";
    EXPECT_EQ(snowflakesOn(*left), 0);
}

TEST(Story2Page06, TheShownPagesSnowfallKeepsFallingWhileAnotherIsReleased) {
    // A snowfall left behind, then a new visit's snowfall: only the left one goes.
    Story2 app;
    app.toPage(6);
    shake(app);
    app.frames(1);
    app.previous();
    app.next();
    app.frames(1);
    auto& page = app.pageAs<page06_342>(6);
    shake(app);
    app.frames(1);
    auto flakes = flakesOf(page);
    ASSERT_EQ(flakes.size(), 100u);
    std::vector<double> ys;
    for (const auto& f : flakes)
        ys.push_back(f.lock()->y());
    app.frames(2);
    EXPECT_EQ(aliveOf(flakes), 100);
    int moved = 0;
    for (std::size_t k = 0; k < flakes.size(); ++k)
        moved += flakes[k].lock()->y() != ys[k];
    EXPECT_EQ(moved, 100) << "flakes of the shown page stopped";
}

TEST(Story2Page06, AShakeInTheFrameTheReaderLeavesStillEndsTheChapterOverTheNextScreen) {
    Story2 app;
    app.toPage(6);
    auto left = std::static_pointer_cast<page06_342>(app.page(6).shared_from_this());
    const auto before = app.mark();
    shake(app);
    // The jolt was accepted before the page was left, so its detection is still due. The left page
    // runs it on the next frame and then its 500 ms delay, while page 5 is shown.
    app.previous();
    app.frames(1);
    EXPECT_EQ(snowflakesOn(*left), 100) << "the left page did not run its detection";
    app.wait(500);
    EXPECT_EQ(app.startsOf("finChapitre", before), 1);
    EXPECT_EQ(app.story().currentFrame(), 5) << "the reward moved the reader";
}

} // namespace
