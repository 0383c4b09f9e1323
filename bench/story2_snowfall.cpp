// Cost of story 2's snowfalls: a frame of the main menu after ten snowfalls whose pages were
// left, with the heap those snowfalls still hold, and a frame of page 6 while it snows there.
// Instruction counts: valgrind --tool=callgrind --toggle-collect='*oneFrame*' on this program.
#include "bench/RunningApp.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>

namespace {

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// The app with story 2 opened from the menu and paged to its page 6.
struct SnowingApp : bench::RunningApp {
    SnowingApp() {
        tapAtCentreOf("mainMenuClip.Histoire002");
        runFor(100);
        for (int page = 1; page < 6; ++page)
            press("nextBtn");
    }
    // A click on next or previous, then a few frames.
    void press(const char* button) {
        clickAt(button);
        runFor(100);
    }
    // A level device, a jolt along x, and the snowfall at the next frame.
    void shake() {
        runtime->accelerometerReading(0, 0, -1);
        runtime->accelerometerReading(0.5, 0, -1);
        runFor(600);
    }
};

// One displayed frame; kept out of line so that callgrind can collect it alone.
[[gnu::noinline]] void oneFrame(rt::Runtime& runtime) {
    runtime.advanceTo(runtime.nextFrameUs());
}

void BM_MenuFrameAfterTenSnowfalls(benchmark::State& state) {
    SnowingApp app;
    const std::size_t before = heapInUse();
    for (int k = 0; k < 10; ++k) {
        app.shake();
        app.press("prevBtn"); // left while it snows
        app.press("nextBtn"); // back to a new page 6
    }
    app.press("nextBtn"); // past page 6: the main menu
    state.counters["heldKiB"] = (static_cast<double>(heapInUse()) - before) / 1024;
    for (auto _ : state)
        oneFrame(*app.runtime);
}
BENCHMARK(BM_MenuFrameAfterTenSnowfalls)->Iterations(2000);

void BM_FrameWhileItSnowsOnPage6(benchmark::State& state) {
    SnowingApp app;
    app.shake();
    for (auto _ : state)
        oneFrame(*app.runtime);
}
BENCHMARK(BM_FrameWhileItSnowsOnPage6)->Iterations(2000);

} // namespace
