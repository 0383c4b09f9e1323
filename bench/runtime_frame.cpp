// Cost of the runtime's frame loop on the app's own screens: an idle frame of the main menu
// (snowflakes playing, the title waiting) and of story 1 page 2 (its per-frame drop tests), and
// one finger drag step there. Instruction counts: valgrind --tool=callgrind on this program.
#include "bench/RunningApp.h"

#include <benchmark/benchmark.h>

namespace {

using bench::RunningApp;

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
