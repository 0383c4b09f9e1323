// Pictures the window makes, under SDL's dummy video driver on a clock the benchmark moves: how
// many it shows in 150 frames on a still story page and on the main menu, and what one drawn
// and shown picture of the busiest story page costs. The app is driven to each screen by a
// script, as a child would get there.
#include "tests/support/QuietAudio.h"

#if __has_include("app/PictureBook.h")
#include "tests/support/AppWindow.h"
#define PB_BENCH_HAVE_APP 1
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#ifdef PB_BENCH_HAVE_APP
namespace {

// Story 4 from the menu, turned on to its `page`th page, and left to settle.
std::string storyFourPage(int page) {
    std::string script = "wait 2100\ntap Histoire004\n";
    for (int i = 1; i < page; ++i)
        script += "wait 300\ntap nextBtn\n";
    return script + "wait 4000\n";
}

// The app's window at 30 frames per second, led by a script to the screen measured.
class WindowRun : public testsupport::AppWindow {
public:
    explicit WindowRun(const std::string& script)
        : AppWindow([] { return std::make_unique<testsupport::QuietAudio>(); }) {
        run(headless::parseScriptText(script, "bench.script"));
    }
    bool step() { return stepFrame(); }
};

// Kept out of line: callgrind counts one picture's instructions by this name
// (--toggle-collect='*passesWithAPicture*').
[[gnu::noinline]] void passesWithAPicture(WindowRun& run, rt::DisplayObject& root, int count) {
    for (int i = 0; i < count; ++i) {
        // Opacity above 1 shows as 1: the picture stays the same, yet it counts as a change,
        // so that every pass draws and shows it.
        root.setAlpha(root.alpha() == 1 ? 2 : 1);
        run.step();
    }
}

// Pictures shown per 150 frames on the screen the script leads to.
void picturesIn150Frames(benchmark::State& state, const std::string& script) {
    WindowRun run(script);
    std::int64_t frames = 0;
    const std::int64_t shownBefore = run.app().picturesShown();
    for (auto _ : state)
        for (int i = 0; i < 150; ++i, ++frames)
            if (!run.step())
                state.SkipWithError("the app ended");
    state.counters["pictures_per_150_frames"] =
        static_cast<double>(run.app().picturesShown() - shownBefore) * 150.0 /
        static_cast<double>(std::max<std::int64_t>(frames, 1));
}

void BM_WindowStillPage150Frames(benchmark::State& state) {
    picturesIn150Frames(state, storyFourPage(6));
}
BENCHMARK(BM_WindowStillPage150Frames)->Unit(benchmark::kMillisecond);

void BM_WindowMainMenu150Frames(benchmark::State& state) {
    picturesIn150Frames(state, "wait 2100\nwait 3000\n");
}
BENCHMARK(BM_WindowMainMenu150Frames)->Unit(benchmark::kMillisecond);

// One pass that draws and shows a picture of story 4's last page, of all pages the one that
// costs the most to draw.
void BM_WindowPictureBusiestPage(benchmark::State& state) {
    WindowRun run(storyFourPage(6));
    rt::DisplayObject& root = run.app().runtime().root();
    const std::int64_t shownBefore = run.app().picturesShown();
    for (auto _ : state)
        passesWithAPicture(run, root, 1);
    root.setAlpha(1);
    state.counters["pictures_per_pass"] =
        static_cast<double>(run.app().picturesShown() - shownBefore) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
// A fixed count, so that callgrind's total over the function divides into pictures.
BENCHMARK(BM_WindowPictureBusiestPage)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace
#endif
