// The window's loop in-process under SDL's dummy video driver, on a clock the test moves: SDL
// events reach the scene as touches, keys and notices; frames are shown; the trace file is
// written as the run goes; scripts run in the window.
#include "frontend/sdl/Window.h"
#include "frontend/sdl/WindowApp.h"
#include "runtime/Accelerometer.h"
#include "runtime/ClassRegistry.h"
#include "tests/frontend/SdlEvents.h"
#include "tests/support/QuietAudio.h"
#include "tests/support/ReadFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

const std::filesystem::path fixtures = std::filesystem::path(PB_TEST_DIR) / "fixtures";

using testsupport::QuietAudio;

// Goes to its frame 2 when a finger comes down on it, and remembers the touch.
class WindowTestButton : public rt::Clip {
public:
    // Stays 0 until a touch arrives. The left mouse button comes in as finger 1, so the two can be
    // told apart.
    int touchId = 0;
    double stageX = 0, stageY = 0;

protected:
    void construct() override {
        rt::Runtime::current().setTouchPointMode();
        subscribe(rt::EventType::TouchBegin, this, &WindowTestButton::pressed);
    }

private:
    void pressed(rt::TouchEvent& e) {
        touchId = e.touchPointID;
        stageX = e.stageX;
        stageY = e.stageY;
        gotoAndStop(2);
    }
};

using testsupport::readFile;

// Puts an event in SDL's queue, where it waits for the next step() of the app. SDL takes a pointer
// that is not const, hence the copy, and returns 1 only when the event was added. A failed check
// here returns from this helper, not from the test that called it.
void push(const SDL_Event& e) {
    SDL_Event copy = e;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
}

using sdltest::mouseButton;
using sdltest::windowEvent;

class WindowLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Never a real window, also when the test program is run by hand on a desktop.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        rt::ClassRegistry::instance().add<WindowTestButton>("WindowTestButton");
        // The process id keeps test programs that run at the same time from writing to one file.
        traceFile_ = std::filesystem::temp_directory_path() /
                     ("pb-window-loop-" + std::to_string(::getpid()) + ".trace");
    }
    void TearDown() override {
        // The app writes the trace file, so it is destroyed before the file is removed.
        app_.reset();
        std::filesystem::remove(traceFile_);
    }

    // Builds the app on the test's clock, a silent audio and the fixture scene. The trace path is
    // read here, so a test that wants another one must set it before the call. The constructor
    // throws when the trace file cannot be written, and then app_ stays empty.
    frontend::WindowApp& start(std::optional<headless::Script> script = std::nullopt) {
        frontend::WindowConfig config;
        config.options.assetsDir = fixtures;
        config.options.lang = "fr";
        config.options.traceFile = traceFile_;
        config.sceneFile = fixtures / "window-scene.json";
        // The clock moves before its value is returned: with a step of 5000 the readings are 5000,
        // 10000 and so on. With a step of 0, time stands still until the test changes clockUs_
        // itself.
        config.clock = [this] { return clockUs_ += clockStepUs_; };
        config.audio = [] { return std::make_unique<QuietAudio>(); };
        config.script = std::move(script);
        app_ = std::make_unique<frontend::WindowApp>(std::move(config));
        return *app_;
    }
    // Valid only after start(), as it goes through the app's runtime.
    WindowTestButton& button() {
        return app_->runtime().root().childAs<WindowTestButton>("button");
    }

    std::int64_t clockUs_ = 0;
    std::int64_t clockStepUs_ = 0; // how far the clock moves at each reading
    std::filesystem::path traceFile_;
    // Declared last, so it is destroyed before the clock members that its clock callback reads.
    std::unique_ptr<frontend::WindowApp> app_;
};

TEST_F(WindowLoopTest, LeftButtonTouchesTheClipUnderTheMouseAsFingerOne) {
    auto& app = start();
    EXPECT_EQ(app.runtime().languageCode(), "fr") << "--lang must win over the system's";
    // Queued before the step that handles it. The clock stays at 0, so the button reaches frame 2
    // through the touch and not through time passing.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 150, 100));
    ASSERT_TRUE(app.step());
    EXPECT_EQ(button().currentFrame(), 2) << "the click did not reach the button";
    EXPECT_EQ(button().touchId, 1);
    EXPECT_DOUBLE_EQ(button().stageX, 150);
    EXPECT_DOUBLE_EQ(button().stageY, 100);
    // The trace file is complete while the app still runs: another program can follow it.
    std::string trace = readFile(traceFile_);
    EXPECT_NE(trace.find("frame"), std::string::npos) << "trace file holds:\n" << trace;
    EXPECT_NE(trace.find("button"), std::string::npos) << "trace file holds:\n" << trace;
}

TEST_F(WindowLoopTest, ClickOutsideTheClipLeavesItAlone) {
    auto& app = start();
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 20));
    push(mouseButton(SDL_MOUSEBUTTONUP, 20, 20));
    ASSERT_TRUE(app.step());
    EXPECT_EQ(button().currentFrame(), 1);
}

TEST_F(WindowLoopTest, APictureIsShownForEachChangedFrameOnly) {
    clockStepUs_ = 0;
    auto& app = start();
    ASSERT_TRUE(app.step());
    // The first step may show the opening picture, so counting starts after it.
    std::int64_t first = app.picturesShown();
    ASSERT_TRUE(app.step());
    EXPECT_EQ(app.picturesShown(), first) << "nothing new was displayed, yet a picture was made";
    clockUs_ = 1'000'000; // thirty frames of a still stage
    ASSERT_TRUE(app.step());
    EXPECT_EQ(app.picturesShown(), first) << "a stage that did not change was shown again";
    button().play(); // its caption shows its frame: every frame changes the picture
    clockUs_ = 2'000'000;
    ASSERT_TRUE(app.step());
    // The second from 1 to 2 s holds thirty frames and the caption changes in all of them, yet the
    // step catches up first and draws once.
    EXPECT_EQ(app.picturesShown(), first + 1) << "frames skipped in one step give one picture";
    EXPECT_EQ(app.runtime().nowUs(), 2'000'000);
}

TEST_F(WindowLoopTest, EscapeIsTheBackKeyWhoseDefaultEndsTheApp) {
    auto& app = start();
    push(sdltest::key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
    // The clock stands still during this run, so its end comes from the key and not from time
    // passing.
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(app.runtime().exited());
    EXPECT_NE(readFile(traceFile_).find("exit"), std::string::npos);
}

TEST_F(WindowLoopTest, ClosingTheWindowEndsTheRun) {
    auto& app = start();
    push(windowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_FALSE(app.step());
}

TEST_F(WindowLoopTest, MinimisingGivesOneBackgroundNotice) {
    auto& app = start();
    int notices = 0;
    rt::ListenerKey key;
    // The address of a local serves as the identity of the listener's owner.
    key.owner = &notices;
    app.runtime().application().subscribeKeyed(rt::EventType::Deactivate, key, nullptr,
                                               [&](rt::Event&) { ++notices; });
    // Three window events that all mean the app has gone to the background. The first may give the
    // notice and the other two must not repeat it. Only the restore below opens the way for a
    // second one.
    push(windowEvent(SDL_WINDOWEVENT_HIDDEN));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(app.step());
    EXPECT_EQ(notices, 1);
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(app.step());
    EXPECT_EQ(notices, 2) << "a new trip to the background after the return was not told";
}

TEST_F(WindowLoopTest, SKeyShakesAtSixtyHertzOnTheRuntimeClock) {
    auto& app = start();
    ASSERT_TRUE(app.runtime().accelerometerSupported());
    auto accelerometer = rt::Accelerometer::create();
    std::vector<std::pair<std::int64_t, double>> readings;
    rt::ListenerKey key;
    key.owner = &readings;
    accelerometer->subscribeKeyed(rt::EventType::Accelerometer, key, nullptr, [&](rt::Event& e) {
        auto& a = static_cast<rt::AccelerometerEvent&>(e);
        readings.emplace_back(app.runtime().nowUs(), a.accelerationX);
    });
    push(sdltest::key(SDLK_s, SDL_SCANCODE_S));
    // This step takes the key at time 0. The next one jumps straight to 2 s, so all later readings
    // have to be made up inside a single step.
    ASSERT_TRUE(app.step());
    clockUs_ = 2'000'000;
    ASSERT_TRUE(app.step());
    // Thirty readings at sixty a second are half a second of shaking, so the shake ends by itself
    // well before the 2 s are over. The check is fatal because the readings are indexed below.
    ASSERT_EQ(readings.size(), 30u);
    EXPECT_EQ(readings[0].second, 0);
    EXPECT_EQ(readings[1].second, 2.5);
    EXPECT_EQ(readings[2].second, -2.5);
    // A sixtieth of a second is 16666.67 microseconds, cut to a whole number. The times are taken
    // from the runtime while each reading is delivered, so they show that its clock advances
    // between readings.
    EXPECT_EQ(readings[1].first - readings[0].first, 16'666)
        << "each reading must arrive at its own time, not all at the step's";
}

TEST_F(WindowLoopTest, ScriptRunsInTheWindowAndItsScreenshotIsWritten) {
    // Nothing else moves the clock while run() loops, so each reading adds 5 ms and the script's
    // wait of 100 ms passes after twenty readings, without real waiting.
    clockStepUs_ = 5'000;
    auto shot = std::filesystem::temp_directory_path() /
                ("pb-window-shot-" + std::to_string(::getpid()) + ".png");
    auto& app = start(headless::parseScriptText(
        "wait 100\ntap button\nscreenshot " + shot.string() + "\n", "window.script"));
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(button().currentFrame(), 2) << "the script's tap did not reach the button";
    EXPECT_GE(app.runtime().nowUs(), 100'000);
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the script's screenshot was not written";
    std::filesystem::remove(shot);
}

// The window of this run: the only one open.
SDL_Window* openWindow() {
    // SDL numbers its windows from 1 and has no call that lists them, so the ids are tried in
    // turn. The result is null when no window has an id below 1000.
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id))
            return w;
    return nullptr;
}

// The pixels of `shown` that differ from the stage's picture placed as `mode` places it in a
// window of that size (scaled by whole factors only, as the test's sizes are).
int misplacedPixels(const render::Image& shown, const render::Image& stage, rt::ScaleMode mode) {
    int wrong = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            int sx = x, sy = y;
            if (mode == rt::ScaleMode::ExactFit) {
                // Each axis is scaled on its own: with a window 640 wide and a stage 320 wide,
                // column 380 shows stage column 190. Integer division finds the right source pixel
                // only because the factor is whole.
                sx = x * stage.width / shown.width;
                sy = y * stage.height / shown.height;
            } else {
                // Any mode other than ExactFit is treated as the stage at its own size, centred.
                // In a window 640 wide a stage of 320 has margins of 160, so column 100 gives -60,
                // which is outside the stage and must be black.
                sx = x - (shown.width - stage.width) / 2;
                sy = y - (shown.height - stage.height) / 2;
            }
            const bool inside = sx >= 0 && sy >= 0 && sx < stage.width && sy < stage.height;
            const std::uint8_t black[4] = {0, 0, 0, 255};
            const std::uint8_t* want =
                inside ? &stage.rgba[(static_cast<std::size_t>(sy) * stage.width + sx) * 4] : black;
            const std::uint8_t* got =
                &shown.rgba[(static_cast<std::size_t>(y) * shown.width + x) * 4];
            // Only red, green and blue are compared; the alpha byte is left out.
            wrong += std::equal(want, want + 3, got) ? 0 : 1;
        }
    return wrong;
}

TEST_F(WindowLoopTest, AScaleModeSetDuringAPassPlacesThatPassesPictureAndItsInput) {
    auto& app = start();
    SDL_Window* window = openWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 640, 400); // twice the stage
    ASSERT_TRUE(app.step());
    // Drawn once and used as the reference for all passes below, which works because the stage
    // itself stays still and only its placing changes.
    const render::Image stage = render::renderStage(app.runtime().stage());
    ASSERT_EQ(misplacedPixels(app.windowPicture(), stage, rt::ScaleMode::NoScale), 0)
        << "the stage at its own size, centred";
    // A frame's tick sets the mode: the same pass shows the stage stretched, and goes on
    // showing it so while nothing else changes.
    rt::Stage& s = app.runtime().stage();
    int tag = 0;
    s.subscribeKeyed(rt::EventType::EnterFrame, {&tag, {}}, nullptr,
                     [&s](rt::Event&) { s.setScaleMode(rt::ScaleMode::ExactFit); });
    for (int pass = 0; pass < 30; ++pass) {
        // The clock is set exactly to the time of the next frame, so each pass runs that frame and
        // its listener, the first pass included.
        clockUs_ = app.runtime().nextFrameUs();
        ASSERT_TRUE(app.step());
        ASSERT_EQ(misplacedPixels(app.windowPicture(), stage, rt::ScaleMode::ExactFit), 0)
            << "pass " << pass;
    }
    // Window (380, 240) is stage (190, 120) stretched, inside the button; centred it was not.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 380, 240));
    ASSERT_TRUE(app.step());
    EXPECT_EQ(button().currentFrame(), 2) << "the click was placed by the old mode";
    EXPECT_DOUBLE_EQ(button().stageX, 190);
    EXPECT_DOUBLE_EQ(button().stageY, 120);
}

TEST_F(WindowLoopTest, UnwritableTraceFileIsReportedByName) {
    // Set before start(), which copies it into the configuration. TearDown then tries to remove a
    // file that does not exist, which the library reports as false and not as an error.
    traceFile_ = "/nonexistent-dir/trace.txt";
    try {
        start();
        FAIL() << "a trace file that cannot be written was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-dir/trace.txt"), std::string::npos)
            << e.what();
    }
}

} // namespace

namespace {

TEST(WindowRun, BrokenSceneAndBadScriptGetMessagesAndExitCodes) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto dir =
        std::filesystem::temp_directory_path() / ("pb-window-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the run reads it. Symbol "a" is on its fifth line, the line the message must name.
    std::ofstream(dir / "broken.json")
        << "{\n  \"format\": 1,\n  \"root\": \"a\",\n  \"symbols\": {\n"
        << "    \"a\": { \"frames\": 2, \"colour\": 1 }\n  }\n}\n";
    std::ofstream(dir / "bad.script") << "wait 10\nfly away\n";

    frontend::Options options;
    options.assetsDir = dir;
    ::testing::internal::CaptureStderr();
    int code = frontend::runWindow(options, dir / "broken.json");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1) << "a broken scene must end the run with exit code 1";
    EXPECT_NE(err.find("broken.json:5"), std::string::npos)
        << "the message must name the file and line; it was: " << err;

    // The second run has a scene that loads, so the script is the only thing left to refuse. The
    // two codes let a caller tell a scene that fails to load (1) from a script with a bad line
    // (2).
    options.script = (dir / "bad.script").string();
    ::testing::internal::CaptureStderr();
    code = frontend::runWindow(options, fixtures / "window-scene.json");
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2) << "a bad script line must end the run with exit code 2";
    EXPECT_NE(err.find("bad.script:2"), std::string::npos) << err;
    std::filesystem::remove_all(dir);
}

} // namespace
