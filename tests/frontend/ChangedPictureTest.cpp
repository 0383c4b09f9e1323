// The window draws only what changed: through scripted sessions over every screen, while the
// display generation stands a full redraw gives the very picture drawn when it last moved, in
// the renderer and in the window; every picture covers all the pixels it is drawn over; a still
// page draws and shows nothing.
#include "frontend/headless/ScriptRunner.h"
#include "frontend/render/Renderer.h"
#include "frontend/sdl/WindowApp.h"
#include "runtime/Shape.h"
#include "tests/frontend/SdlEvents.h"
#include "tests/pages/PageHarness.h"
#include "tests/support/AppWindow.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/QuietAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

const std::filesystem::path testsDir = std::filesystem::path(PB_TEST_DIR).parent_path();

// Scripts that go through every screen: the shell's tour, each story played through (drags,
// traces, shakes), and the menu's animations and snow, the memory board and the quit dialog
// under fingers.
const char* const sessions[] = {
    "shell/scripts/tour.txt",
    "stories/story1/scripts/story1.txt",
    "stories/story2/scripts/story2.txt",
    "stories/story3/scripts/story3.txt",
    "stories/story4/scripts/story4.txt",
    "stories/story5/scripts/story5.txt",
    "frontend/scripts/screens.txt",
};

headless::Script readScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    return headless::parseScript(in, file.string());
}

// The first pixel where two pictures differ, as text.
std::string firstDifference(const render::Image& a, const render::Image& b) {
    if (a.width != b.width || a.height != b.height)
        return "the sizes differ";
    auto [pa, pb] = std::mismatch(a.rgba.begin(), a.rgba.end(), b.rgba.begin());
    if (pa == a.rgba.end())
        return "none";
    auto pixel = static_cast<int>((pa - a.rgba.begin()) / 4);
    return "pixel " + std::to_string(pixel % a.width) + "," + std::to_string(pixel / a.width);
}

// Holds the generation against a picture at every check: while it stands, a full redraw must
// equal the picture of when it last moved; when it moves, the redraw is the new picture.
class PictureWatch {
public:
    int changed = 0; // checks at which the generation had moved
    int still = 0;   // checks at which it stood
    int missed = 0;  // still checks whose redraw differed: changes that did not count
    std::string firstMiss;

    // `shown` is the picture to hold against (the renderer's or the window's); nullptr: the
    // watch keeps the one drawn when the generation last moved.
    void check(rt::Runtime& runtime, const render::Image* shown = nullptr) {
        const std::uint64_t generation = rt::DisplayObject::displayGeneration();
        render::renderStageInto(runtime.stage(), redraw_);
        if (shown && *shown != redraw_ && generation != drawnGeneration_)
            miss(runtime, *shown, "a new picture"); // the window drew something else
        if (generation != drawnGeneration_) {
            ++changed;
            std::swap(kept_, redraw_);
            drawnGeneration_ = generation;
            return;
        }
        ++still;
        const render::Image& held = shown ? *shown : kept_;
        if (held != redraw_) {
            miss(runtime, held, "the kept picture");
            std::swap(kept_, redraw_); // each missed change once
        }
    }

private:
    void miss(rt::Runtime& runtime, const render::Image& held, const char* what) {
        if (missed++ == 0)
            firstMiss = std::to_string(runtime.nowUs() / 1000) + " ms: " + what +
                        " differs from a full redraw at " + firstDifference(held, redraw_);
    }

    std::uint64_t drawnGeneration_ = ~std::uint64_t{0};
    render::Image kept_, redraw_;
};

// Whether a picture drawn over other pixels covers every one of them, as a window's texture
// that keeps its last picture needs (a clear skipped wrongly leaves some showing).
bool drawsEveryPixel(const rt::Stage& stage, render::Image& scratch) {
    render::Image fresh = render::renderStage(stage);
    scratch.width = fresh.width;
    scratch.height = fresh.height;
    scratch.rgba.assign(fresh.rgba.size(), 0x5A);
    render::renderStageInto(stage, render::targetOf(scratch));
    return scratch == fresh;
}

// Virtual time, frame by frame, the picture watched after each step, and every third frame
// drawn over other pixels.
class WatchedClock : public headless::ClockDriver {
public:
    explicit WatchedClock(PictureWatch& watch) : watch_(watch) {}
    int leftOver = 0; // frames whose picture left pixels undrawn

    void runUntil(rt::Runtime& runtime, std::int64_t timeUs) override {
        while (!runtime.exited() && runtime.nowUs() < timeUs) {
            runtime.advanceTo(std::min(timeUs, runtime.nextFrameUs()));
            watch_.check(runtime);
            if (++frames_ % 3 == 0 && !drawsEveryPixel(runtime.stage(), scratch_))
                ++leftOver;
        }
    }

private:
    PictureWatch& watch_;
    int frames_ = 0;
    render::Image scratch_;
};

TEST(ChangedPicture, WhileTheGenerationStandsEveryScreenRedrawsToTheSamePicture) {
    int stillChecks = 0;
    for (const char* session : sessions) {
        SCOPED_TRACE(session);
        pagetest::RunOptions options;
        options.soundMs = 300;
        pagetest::Run run(options);
        PictureWatch watch;
        WatchedClock clock(watch);
        headless::ScriptRunner runner(run.runtime(), clock);
        runner.run(readScript(testsDir / session));
        EXPECT_EQ(watch.missed, 0) << "first change the generation missed: " << watch.firstMiss;
        EXPECT_EQ(clock.leftOver, 0) << "pictures drawn over others that left pixels undrawn";
        EXPECT_GT(watch.changed, 50) << "the session changed nothing: it proves nothing";
        stillChecks += watch.still;
    }
    EXPECT_GT(stillChecks, 300) << "too few still frames to prove anything";
}

// A first box at the edges of the stage, as a page's background would lie: the picture covers
// every pixel only if the background is cleared wherever the box leaves some.
TEST(ChangedPicture, APictureCoversWhatItIsDrawnOverWhereverTheFirstBoxLies) {
    struct Case {
        const char* what;
        const char* placement; // the box's instance fields
        int w, h;              // its art's size
    };
    const Case cases[] = {
        {"the stage exactly", R"("x": 0, "y": 0)", 200, 100},
        {"beyond every edge", R"("x": -10, "y": -10)", 220, 120},
        {"a column short at the left", R"("x": 1, "y": 0)", 199, 100},
        {"a row short at the top", R"("x": 0, "y": 1)", 200, 99},
        {"a column short at the right", R"("x": 0, "y": 0)", 199, 100},
        {"a row short at the bottom", R"("x": 0, "y": 0)", 200, 99},
        {"scaled below the stage", R"("x": 0, "y": 0, "scale": 0.99)", 200, 100},
        {"half transparent", R"("x": 0, "y": 0, "alpha": 0.5)", 200, 100},
        {"hidden", R"("x": 0, "y": 0, "visible": false)", 200, 100},
    };
    const auto scene = std::filesystem::temp_directory_path() / "pb-first-box-scene.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(scene) << R"({ "format": 1, "stage": { "width": 200, "height": 100 },
          "root": "root", "symbols": {
            "root": { "children": [ { "name": "page", "symbol": "page", )"
                             << c.placement << R"( },
                                    { "name": "item", "symbol": "item", "x": 50, "y": 40 } ] },
            "page": { "art": { "w": )"
                             << c.w << R"(, "h": )" << c.h << R"(, "color": "#203040" } },
            "item": { "art": { "w": 30, "h": 20, "color": "#c08040" } } } })";
        testsupport::QuietAudio audio;
        rt::RuntimeOptions options;
        options.audio = &audio;
        rt::Runtime runtime(options);
        runtime.start(scene);
        render::Image scratch;
        EXPECT_TRUE(drawsEveryPixel(runtime.stage(), scratch));
    }
    std::filesystem::remove(scene);
}

// The render fixture changed at random, a change at a time, same values included: every change
// that alters the picture moves the generation.
TEST(ChangedPicture, EveryKindOfChangeMovesTheGeneration) {
    testsupport::QuietAudio audio;
    rt::RuntimeOptions options;
    options.audio = &audio;
    options.assetsDir = std::filesystem::path(PB_TEST_DIR) / "fixtures";
    rt::Runtime runtime(options);
    runtime.start(options.assetsDir / "render-scene.json");
    rt::Clip& root = runtime.root();
    std::vector<std::shared_ptr<rt::DisplayObject>> nodes;
    for (const auto& c : root.children())
        nodes.push_back(c);
    for (int i = 0; i < 3; ++i) {
        auto shape = rt::Shape::create();
        shape->graphics().beginFill(0x40C040, 0.7);
        shape->graphics().drawCircle(20 + 60 * i, 50, 15);
        root.addChild(shape);
        nodes.push_back(shape);
    }
    std::vector<rt::Clip*> clips; // those whose frame shows (in its caption)
    for (const auto& n : nodes)
        if (auto* c = dynamic_cast<rt::Clip*>(n.get()); c && c->totalFrames() > 1)
            clips.push_back(c);
    ASSERT_FALSE(clips.empty());
    std::mt19937 random(2024);
    auto pick = [&] { return nodes[random() % nodes.size()]; };
    // Few values, so that many changes set what is already there.
    auto value = [&] { return static_cast<double>(random() % 4) * 20; };
    PictureWatch watch;
    for (int step = 0; step < 3000; ++step) {
        auto n = pick();
        switch (random() % 14) {
        case 0:
            n->setPosition(value(), value());
            break;
        case 1:
            n->setX(value());
            break;
        case 2:
            n->setScaleY(1 + value() / 40);
            break;
        case 3:
            n->setAlpha(value() / 60);
            break;
        case 4:
            n->setVisible(random() % 3 != 0);
            break;
        case 5:
            n->setName(random() % 2 ? "a" : "b");
            break;
        case 6:
            if (auto p = pick(); p != n && !n->contains(*p))
                (random() % 2 ? *p : static_cast<rt::DisplayObject&>(root)).addChild(n);
            break;
        case 7:
            if (n->parent())
                n->parent()->setChildIndex(*n, static_cast<int>(random() % 4));
            break;
        case 8:
            if (n->parent())
                n->parent()->removeChild(*n);
            else
                root.addChildAt(n, static_cast<int>(random() % 6));
            break;
        case 9:
            if (auto m = pick(); m != n)
                n->setMask(random() % 3 ? m : nullptr);
            break;
        case 10: {
            rt::Clip* c = clips[random() % clips.size()];
            c->gotoAndStop(1 + static_cast<int>(random() % c->totalFrames()));
            break;
        }
        case 11:
            if (auto* s = dynamic_cast<rt::Shape*>(n.get()))
                s->graphics().beginFill(random() % 2 ? 0xC04040 : 0x4040C0);
            break;
        case 12: // onto the open fill, if any: a brush stroke going on
            if (auto* s = dynamic_cast<rt::Shape*>(n.get()))
                s->graphics().drawCircle(value() + 10, value(), 5 + value() / 4);
            break;
        case 13:
            if (auto* s = dynamic_cast<rt::Shape*>(n.get()))
                random() % 2 ? s->graphics().endFill() : s->graphics().clear();
            break;
        }
        watch.check(runtime);
        ASSERT_EQ(watch.missed, 0) << "step " << step << ": " << watch.firstMiss;
    }
    EXPECT_GT(watch.still, 300) << "too few changes that changed nothing";
}

// The app's window with a sound device of fixed lengths.
class WindowRun : public testsupport::AppWindow {
public:
    WindowRun()
        : AppWindow([] {
              auto audio = std::make_unique<testsupport::FakeAudio>();
              audio->soundMs = 300;
              return audio;
          }) {}
    // The window's own picture held against the stage after every pass of a script's time.
    void watch(PictureWatch& watch) {
        afterPass = [this, &watch] {
            render::Image shown = app().windowPicture();
            watch.check(runtime(), &shown);
        };
    }
};

TEST(ChangedPicture, TheWindowShowsAFullRedrawAtEveryFrame) {
    for (const char* session :
         {"frontend/scripts/screens.txt", "stories/story1/scripts/story1.txt"}) {
        SCOPED_TRACE(session);
        WindowRun run;
        PictureWatch watch;
        run.watch(watch);
        run.run(readScript(testsDir / session));
        EXPECT_EQ(watch.missed, 0) << "first wrong picture: " << watch.firstMiss;
        EXPECT_GT(watch.changed, 50);
        EXPECT_GT(watch.still, 50);
        EXPECT_LT(run.app().picturesDrawn(), watch.changed + watch.still)
            << "the window drew at every frame";
    }
}

TEST(ChangedPicture, AStillPageDrawsAndShowsNothingButWhatTheWindowAsksFor) {
    WindowRun run;
    PictureWatch watch;
    run.watch(watch);
    // Story 4's last page, once its opening has played.
    run.run(headless::parseScriptText("wait 2100\ntap Histoire004\n"
                                      "wait 300\ntap nextBtn\nwait 300\ntap nextBtn\n"
                                      "wait 300\ntap nextBtn\nwait 300\ntap nextBtn\n"
                                      "wait 300\ntap nextBtn\nwait 4000\n",
                                      "still.script"));
    ASSERT_EQ(run.runtime().root().find("histoire004Clip") ? 1 : 0, 1);
    ASSERT_EQ(run.runtime().root().childAs<rt::Clip>("histoire004Clip").currentFrame(), 6);
    const auto shown = run.app().picturesShown(), drawn = run.app().picturesDrawn();
    run.frames(150);
    EXPECT_EQ(run.app().picturesShown() - shown, 0) << "pictures shown in 150 frames";
    EXPECT_EQ(run.app().picturesDrawn() - drawn, 0) << "pictures drawn in 150 frames";

    for (Uint8 ask : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN,
                      SDL_WINDOWEVENT_SIZE_CHANGED}) {
        SDL_Event e = sdltest::windowEvent(ask);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        const auto before = run.app().picturesShown();
        run.frames(1);
        EXPECT_EQ(run.app().picturesShown(), before + 1)
            << "window event " << int(ask) << " did not show the picture again";
        run.frames(1);
        EXPECT_EQ(run.app().picturesShown(), before + 1);
    }
    EXPECT_EQ(run.app().picturesDrawn() - drawn, 0) << "the window redrew a still stage";
    render::Image shownPicture = run.app().windowPicture();
    EXPECT_TRUE(shownPicture == render::renderStage(run.runtime().stage()))
        << "the window does not show the stage";

    run.runtime().root().setX(run.runtime().root().x() + 5);
    run.frames(1);
    EXPECT_EQ(run.app().picturesDrawn() - drawn, 1) << "a change was not drawn";

    // A render device that was reset has lost the texture: the picture is drawn anew.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1) << SDL_GetError();
    run.frames(1);
    EXPECT_EQ(run.app().picturesDrawn() - drawn, 2) << "a lost texture was not drawn again";
    EXPECT_TRUE(run.app().windowPicture() == render::renderStage(run.runtime().stage()));
}

TEST(ChangedPicture, TheMenuShowsItsSnowFrameByFrame) {
    WindowRun run;
    run.frames(90); // the logo
    ASSERT_EQ(run.runtime().root().currentLabel(), "mainMenu");
    const auto shown = run.app().picturesShown();
    run.frames(150);
    EXPECT_GT(run.app().picturesShown() - shown, 100);
    EXPECT_LE(run.app().picturesShown() - shown, 150);
}

} // namespace
