// The options screen on root frame 81 and the menu's decorative snowflakes.
#include "ShellApp.h"

#include "shell/LanguageSelection.h"
#include "shell/OptionScreen.h"
#include "shell/SnowFlake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace {

using shelltest::ShellApp;

// Each case builds its own app because the language is fixed at construction, and the loop body
// ends before the next case starts, so two apps never overlap. The middle case is a regional code,
// de-AT, which must show the English text.
TEST(OptionScreen, FrameEightyOnePlacesTheScreenAndShowsOneText) {
    struct Case {
        const char* code;
        const char* shown;
    };
    for (const Case& c : {Case{"it", "texteIT"}, Case{"de-AT", "texteEN"}, Case{"ja", "texteJA"}}) {
        ShellApp app({.language = c.code});
        app.toMenu();
        app.root().gotoAndStop(81);
        auto& screen = dynamic_cast<shell::optionClip_48&>(app.clip("optionClip"));
        EXPECT_EQ(screen.y(), 266) << c.code;
        EXPECT_EQ(app.clip("homeBtn").y(), 603) << c.code;
        EXPECT_EQ(screen.x(), 240) << "the horizontal position stays as placed";
        EXPECT_EQ(screen.currentFrame(), 1);
        EXPECT_FALSE(screen.isPlaying());
        EXPECT_EQ(screen.langueCourante, c.code);
        // Checking every suffix, not just the expected one, also catches a second text left
        // visible beside the right one.
        for (std::string_view suffix : shell::languageSuffixes) {
            const std::string name = "texte" + std::string(suffix);
            EXPECT_EQ(screen.child(name).visible(), name == c.shown) << c.code << ": " << name;
        }
    }
}

TEST(OptionScreen, ItsControlsDoNothing) {
    ShellApp app;
    app.toMenu();
    app.root().gotoAndStop(81);
    // The mark comes after the jump to frame 81, so sounds from the menu or from entering the
    // screen do not count.
    const auto before = app.mark();
    app.tap("homeBtn");
    app.tap("option");
    app.frames(5);
    EXPECT_EQ(app.root().currentFrame(), 81);
    EXPECT_TRUE(app.soundsSince(before).empty());
}

// The runtime's uniform numbers: 53 bits of a 64-bit Mersenne twister over 2^53.
struct Draws {
    explicit Draws(std::uint64_t seed) : engine(seed) {}
    // The shift keeps the top 53 bits, which a double holds exactly, so the result lies in [0, 1)
    // and never reaches 1. An engine value of 2^63 becomes 2^52 and then 0.5.
    double next() { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }
    std::mt19937_64 engine;
};

// The frame a flake shows `steps` frames after starting at `start` (200 goes on to "Loop", 2).
int frameAfter(int start, int steps) {
    // Frame 200 is never a resting frame, so a start there counts as 2 before any step. From 198,
    // two steps give 199 and then 2.
    int frame = start == 200 ? 2 : start;
    for (int k = 0; k < steps; ++k)
        frame = frame + 1 == 200 ? 2 : frame + 1;
    return frame;
}

TEST(SnowFlake, EachCopyDrawsItsSizeOpacityAndStartFrameInOrder) {
    for (std::uint64_t seed : {1u, 7u, 2024u}) {
        ShellApp app({.seed = seed});
        app.toMenu();
        // A second generator with the app's seed replays its draws. This matches only while the
        // flakes take the first numbers of the run, three each, in child order; another draw
        // before or between them would shift the expected values.
        Draws draws(seed);
        auto& menu = app.clip("mainMenuClip");
        std::vector<shell::Neige_FX_Flocon2_30*> flakes;
        for (const auto& child : menu.children())
            if (auto* flake = dynamic_cast<shell::Neige_FX_Flocon2_30*>(child.get()))
                flakes.push_back(flake);
        ASSERT_GE(flakes.size(), 3u) << "the menu should hold several snowflakes";
        std::set<int> starts;
        std::optional<int> steps;
        for (auto* flake : flakes) {
            const double r1 = draws.next(), r2 = draws.next(), r3 = draws.next();
            const std::string who = "seed " + std::to_string(seed) + ", " + flake->name();
            EXPECT_DOUBLE_EQ(flake->TheScale, r1 / 2 + 0.5) << who;
            EXPECT_GE(flake->TheScale, 0.5) << who;
            EXPECT_LT(flake->TheScale, 1.0) << who;
            EXPECT_EQ(flake->scaleX(), flake->TheScale) << who;
            EXPECT_EQ(flake->scaleY(), flake->TheScale) << who;
            EXPECT_DOUBLE_EQ(flake->alpha(), r2 / 4 + 1) << who;
            EXPECT_GE(flake->alpha(), 1.0) << who << ": a flake must show fully opaque";
            // An r3 of 0.5 gives 100 and values just below 1 give 200; only an r3 of 0 would give
            // frame 0, which max lifts to 1.
            const int start = std::max(1, static_cast<int>(std::ceil(r3 * 200)));
            starts.insert(start);
            EXPECT_TRUE(flake->isPlaying()) << who;
            // All copies were built in one frame, so all have advanced the same number of frames.
            if (!steps) {
                // The first flake settles how many frames have passed since its start, 0 to 2; the
                // others must then agree with that one number.
                for (int s = 0; s < 3 && !steps; ++s)
                    if (frameAfter(start, s) == flake->currentFrame())
                        steps = s;
                ASSERT_TRUE(steps) << who << ": frame " << flake->currentFrame()
                                   << " is not near its start frame " << start;
            }
            EXPECT_EQ(flake->currentFrame(), frameAfter(start, *steps)) << who;
        }
        EXPECT_GT(starts.size(), 1u) << "seed " << seed << ": the copies move in step";
    }
}

TEST(SnowFlake, FrameTwoHundredGoesOnFromTheLoopLabel) {
    ShellApp app;
    app.toMenu();
    auto& flake = app.clip("mainMenuClip.neige1");
    flake.gotoAndPlay(200);
    EXPECT_EQ(flake.currentFrame(), 2) << "frame 200 must go on at once to \"Loop\"";
    EXPECT_TRUE(flake.isPlaying());
    flake.gotoAndPlay(198);
    app.frames(2);
    EXPECT_EQ(flake.currentFrame(), 2);
    const double scale = flake.scaleX();
    // One round runs over frames 2 to 199, which is 198 frames, so 400 frames pass the loop point
    // twice.
    app.frames(400);
    EXPECT_EQ(flake.scaleX(), scale) << "looping must not draw a new size";
}

} // namespace
