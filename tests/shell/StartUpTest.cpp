// The root's start-up: logo to menu with the jingle once, tap feedback, background notice.
#include "ShellApp.h"

#include "runtime/SceneLoader.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using shelltest::ShellApp;

// Compares whole lines, so "touch" does not match a longer line that merely contains the word.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// No frame is run here: everything checked must already be in place when the runtime's start
// returns.
TEST(StartUp, FrameOneArmsTheAppAndHoldsTheRootOnTheLogo) {
    ShellApp app;
    auto& root = app.root();
    EXPECT_TRUE(app.runtime().touchPointMode());
    EXPECT_EQ(app.runtime().stage().scaleMode(), rt::ScaleMode::ExactFit);
    EXPECT_EQ(root.currentFrame(), 1);
    EXPECT_FALSE(root.isPlaying());
    EXPECT_FALSE(root.quitClick);
    EXPECT_EQ(root.quitClip, nullptr);
    EXPECT_TRUE(app.clip("logoClip").isPlaying()) << "the logo plays its own animation";
}

TEST(StartUp, TheLogoEndLeadsToTheMenuAndStartsTheJingleOnceInTheRun) {
    ShellApp app;
    // At 30 frames a second, 55 frames is about 1.8 seconds, just short of the logo's end.
    // Together with the limit of 2100 ms below, this fixes its length from both sides.
    app.frames(55);
    EXPECT_EQ(app.root().currentFrame(), 1) << "left the logo too early";
    EXPECT_EQ(app.startsOf("jingle"), 0);
    const auto before = app.mark();
    app.toMenu();
    EXPECT_FALSE(app.root().isPlaying());
    EXPECT_LE(app.runtime().nowMs(), 2100) << "the logo should last about two seconds";
    auto lines = app.linesSince(before);
    auto menu = std::find(lines.begin(), lines.end(), "frame rootClip 11 mainMenu");
    ASSERT_NE(menu, lines.end());
    // The line is matched by its two ends because the sound's number and folder stand between
    // them.
    auto jingle = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("sound start") && l.ends_with("jingle.mp3");
    });
    ASSERT_NE(jingle, lines.end());
    // Both iterators point into the same vector, so the smaller one is the earlier trace line.
    EXPECT_LT(menu, jingle) << "the menu comes first, then the jingle";

    app.tap("mainMenuClip.Histoire003");
    app.frames(5);
    // The jump back enters the menu frame a second time, and the 200 frames after it leave room
    // for a late jingle. The count then covers the whole run, as startsOf counts from the
    // beginning by default.
    app.root().gotoAndStop("mainMenu");
    app.frames(200);
    EXPECT_EQ(app.startsOf("jingle"), 1) << "a return to the menu must start no jingle";
}

TEST(StartUp, ALogoThatNeverShowsItsStopLabelStaysOnTheLogo) {
    ShellApp app({.assetsDir = PB_TEST_DIR "/fixtures", .scene = "logo-without-end.json"});
    // Ten seconds of frames is far beyond the two that the usual logo lasts, so a root that left
    // on a timer instead of on the label would be caught.
    app.frames(300);
    EXPECT_EQ(app.root().currentFrame(), 1);
    EXPECT_EQ(app.startsOf("jingle"), 0);
}

TEST(StartUp, ARootThatLacksAScreenIsRefusedWithItsFileAndLine) {
    // The scene is the fixture without the lines that mention nextBtn, saved as main.json, the
    // default scene name. This works only while that entry can be dropped line by line and still
    // leave valid JSON; otherwise the error would be about syntax and would not name the button.
    const auto dir = std::filesystem::temp_directory_path() / "pb-shell-no-next";
    std::filesystem::create_directories(dir);
    std::ifstream in(PB_TEST_DIR "/fixtures/logo-without-end.json");
    std::ofstream out(dir / "main.json");
    for (std::string line; std::getline(in, line);)
        if (line.find("\"nextBtn\"") == std::string::npos)
            out << line << "\n";
    // The runtime reads this file next, so the buffered text must be on disk before the app is
    // built.
    out.close();
    try {
        ShellApp app({.assetsDir = dir});
        FAIL() << "a root without nextBtn was accepted";
    } catch (const rt::SceneError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("main.json"), std::string::npos) << what;
        EXPECT_NE(what.find("nextBtn"), std::string::npos) << what;
        EXPECT_GT(e.line(), 0) << what;
    }
}

TEST(StartUp, TheBackgroundNoticeStopsEverySoundAndNothingElse) {
    // The jingle lasts 5 seconds and the 300 frames below last 10, so its end would fall inside
    // the measured time if the stop had not taken hold.
    ShellApp app({.soundMs = 5000});
    app.toMenu();
    app.frames(3);
    const auto before = app.mark();
    app.runtime().deactivate();
    app.frames(300);
    EXPECT_EQ(app.soundsSince(before), std::vector<std::string>{"stopall"})
        << "the jingle must stop and never report an end";
    EXPECT_EQ(app.root().currentLabel(), "mainMenu");
}

TEST(TapFeedback, ATapPlaysTheFeedbackAtTheTouchPoint) {
    struct Case {
        const char* screen;
        double x, y;
    };
    for (const Case& c : {Case{"logo", 100, 120}, Case{"menu", 640, 260}}) {
        ShellApp app;
        if (std::string(c.screen) == "menu")
            app.toMenu();
        app.tapAt(c.x, c.y);
        auto& pad = app.clip("touchPad");
        EXPECT_EQ(pad.x(), c.x) << "on the " << c.screen;
        EXPECT_EQ(pad.y(), c.y) << "on the " << c.screen;
        // No frame has run since the tap, so frame 2 shows that the feedback starts at once.
        // Twelve frames later the pad must have played through and be back on frame 1, its resting
        // frame.
        EXPECT_EQ(pad.currentFrame(), 2) << "on the " << c.screen;
        EXPECT_TRUE(pad.isPlaying()) << "on the " << c.screen;
        EXPECT_TRUE(contains(app.log().debugLines, "touch")) << "the tap did not reach the root";
        EXPECT_TRUE(contains(app.log().debugLines, "mouse fonction"))
            << "the touch's click did not reach the root";
        app.frames(12);
        EXPECT_EQ(pad.currentFrame(), 1) << "the feedback should end and rest on " << c.screen;
    }
}

// Guards the other half of the rule: feedback belongs to the completed tap, so a finger that is
// only resting on the screen must not start it.
TEST(TapFeedback, AFingerDownAloneGivesNoFeedback) {
    ShellApp app;
    app.runtime().touchDown(1, 300, 300);
    EXPECT_EQ(app.clip("touchPad").currentFrame(), 1);
}

TEST(TapFeedback, APointerClickMovesThePadToThePointer) {
    ShellApp app;
    app.toMenu();
    // This goes through the pointer calls instead of the touch calls, so the pad has to take its
    // position from the click and not from a touch event.
    app.runtime().pointerDown(900, 250);
    app.runtime().pointerUp(900, 250);
    auto& pad = app.clip("touchPad");
    EXPECT_EQ(pad.x(), 900);
    EXPECT_EQ(pad.y(), 250);
    EXPECT_EQ(pad.currentFrame(), 2);
    EXPECT_TRUE(contains(app.log().debugLines, "mouse fonction"));
}

TEST(TapFeedback, AClickOnNextAlsoPlaysTheFeedbackThere) {
    ShellApp app;
    app.toMenu();
    app.tap("mainMenuClip.Histoire002");
    app.frames(2);
    // The centre is read before the tap, because the expected point is where the button was when
    // the finger touched it.
    rt::Point at = app.centreOf(app.clip("nextBtn"));
    app.tap("nextBtn");
    auto& pad = app.clip("touchPad");
    EXPECT_EQ(pad.x(), at.x);
    EXPECT_EQ(pad.y(), at.y);
    EXPECT_EQ(pad.currentFrame(), 2);
}

} // namespace
