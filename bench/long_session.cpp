// Cost of a frame after a long reading session: the pages a reader left keep their per-frame
// checks, so a frame of the menu after many page visits (and snowfalls, whose flakes keep
// moving) is measured beside the fresh menu and story 2 page 6 after ten snowfalls. For
// instruction counts run valgrind --tool=callgrind --toggle-collect='*measuredFrame*' on this
// program and divide the inclusive count of measuredFrame by its calls.
#include "bench/RunningApp.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>

namespace {

using bench::RunningApp;

// Bytes the heap holds in use now.
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// One displayed frame, kept out of line so that callgrind can count it alone.
[[gnu::noinline]] void measuredFrame(RunningApp& app) {
    app.nextFrame();
}

void shake(RunningApp& app) {
    app.runtime->accelerometerReading(0, 0, -1);
    app.runtime->accelerometerReading(0.5, 0, -1);
    app.runFor(100);
}

void press(RunningApp& app, const char* button) {
    app.clickAt(button);
    app.runFor(100);
}

// Opens a story from the menu and reads it on to page 6, one visit a page.
void toPage6(RunningApp& app, const char* story) {
    app.tapAtCentreOf(story);
    app.runFor(100);
    for (int page = 2; page <= 6; ++page)
        press(app, "nextBtn");
}

// On story 2 page 6: `count` shakes, going back to page 5 and on to page 6 between two.
void snowfalls(RunningApp& app, int count) {
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            press(app, "prevBtn");
            press(app, "nextBtn");
        }
        shake(app);
    }
}

// Ten tours of the five stories, page 1 to 6 each, then next back to the menu (300 page
// visits). With snowfalls, the reader shakes on story 2 page 6 and four more times goes back to
// page 5 and on to page 6 to shake again (80 more visits, 50 snowfalls in all).
void longSession(RunningApp& app, bool withSnowfalls) {
    const char* stories[] = {"mainMenuClip.Histoire001", "mainMenuClip.Histoire002",
                             "mainMenuClip.Histoire003", "mainMenuClip.Histoire004",
                             "mainMenuClip.Histoire005"};
    for (int tour = 0; tour < 10; ++tour)
        for (int s = 0; s < 5; ++s) {
            toPage6(app, stories[s]);
            if (withSnowfalls && s == 1)
                snowfalls(app, 5);
            press(app, "nextBtn");
        }
    app.runFor(1000);
}

bool onMenu(const RunningApp& app) {
    return app.runtime->root().find("mainMenuClip") != nullptr;
}

void BM_FreshMenu(benchmark::State& state) {
    RunningApp app;
    for (auto _ : state)
        measuredFrame(app);
}
BENCHMARK(BM_FreshMenu)->Iterations(20000);

// Argument 1: with the 50 snowfalls; 0: the 300 page visits only.
void BM_MenuAfterLongSession(benchmark::State& state) {
    RunningApp app;
    const std::size_t before = heapInUse();
    longSession(app, state.range(0) != 0);
    state.counters["heldKiB"] = (static_cast<double>(heapInUse()) - before) / 1024;
    if (!onMenu(app)) {
        state.SkipWithError("the session did not end on the menu");
        return;
    }
    for (auto _ : state)
        measuredFrame(app);
}
BENCHMARK(BM_MenuAfterLongSession)->Arg(0)->Arg(1)->Iterations(2000);

// Story 2 page 6 shown after ten snowfalls there (a shake, then nine times back to page 5 and
// on again with a shake).
void BM_SnowPageAfterTenSnowfalls(benchmark::State& state) {
    RunningApp app;
    toPage6(app, "mainMenuClip.Histoire002");
    snowfalls(app, 10);
    for (auto _ : state)
        measuredFrame(app);
}
BENCHMARK(BM_SnowPageAfterTenSnowfalls)->Iterations(2000);

} // namespace
