// Cost of the runtime's frame loop on the app's own screens: an idle frame of the main menu
// (snowflakes playing, the title waiting) and of story 1 page 2 (its per-frame drop tests), and
// one finger drag step there. Instruction counts: valgrind --tool=callgrind on this program.
#include "app/PictureBook.h"
#include "runtime/Runtime.h"
#include "tests/support/QuietAudio.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using testsupport::QuietAudio;

// The app started and brought to a screen by a few scripted steps.
struct RunningApp {
    QuietAudio audio;
    std::unique_ptr<rt::Runtime> runtime;

    RunningApp() {
        app::registerClasses();
        app::resetStatics();
        rt::RuntimeOptions options;
        options.assetsDir = PB_ASSETS_DIR;
        options.audio = &audio;
        runtime = std::make_unique<rt::Runtime>(options);
        runtime->start(std::filesystem::path(PB_ASSETS_DIR) / app::mainScene);
        runFor(3000); // past the logo
    }
    void runFor(std::int64_t ms) { runtime->advanceTo(runtime->nowUs() + ms * 1000); }
    void nextFrame() { runtime->advanceTo(runtime->nextFrameUs()); }
    void tapAtCentreOf(const char* path) {
        auto box = runtime->root().find(path)->bounds();
        double x = box->x + box->width / 2, y = box->y + box->height / 2;
        runtime->touchDown(1, x, y);
        nextFrame();
        runtime->touchUp(1, x, y);
        nextFrame();
    }
    // Story 1 opened from the menu, then next pressed once: its page 2 with eight baubles.
    void toBaublesPage() {
        tapAtCentreOf("mainMenuClip.Histoire001");
        runFor(100);
        auto next = runtime->root().find("nextBtn")->bounds();
        runtime->pointerDown(next->x + 1, next->y + 1);
        runtime->pointerUp(next->x + 1, next->y + 1);
        runFor(100);
    }
};

void BM_IdleFrameMainMenu(benchmark::State& state) {
    RunningApp app;
    for (auto _ : state)
        app.nextFrame();
}
BENCHMARK(BM_IdleFrameMainMenu);

void BM_IdleFrameBaublesPage(benchmark::State& state) {
    RunningApp app;
    app.toBaublesPage();
    for (auto _ : state)
        app.nextFrame();
}
BENCHMARK(BM_IdleFrameBaublesPage);

void BM_DragStepBaublesPage(benchmark::State& state) {
    RunningApp app;
    app.toBaublesPage();
    auto box = app.runtime->root().find("histoire001Clip.page02_84.boule1");
    auto b = box ? box->bounds() : std::nullopt;
    if (!b) {
        state.SkipWithError("no bauble on page 2");
        return;
    }
    double x = b->x + b->width / 2, y = b->y + b->height / 2;
    app.runtime->touchDown(1, x, y);
    double dx = 1;
    for (auto _ : state) {
        x += dx;
        if (x > b->x + 40 || x < b->x)
            dx = -dx;
        app.runtime->touchMove(1, x, y);
        app.nextFrame();
    }
}
BENCHMARK(BM_DragStepBaublesPage);

} // namespace
