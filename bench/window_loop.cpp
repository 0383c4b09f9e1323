// Frame time of the window's loop at 30 frames per second under SDL's dummy video driver: SDL
// events, the runtime advanced by one frame, the stage drawn and shown through the texture.
#include "frontend/sdl/WindowApp.h"
#include "tests/support/QuietAudio.h"

#if __has_include("app/PictureBook.h")
#include "app/PictureBook.h"
#define PB_BENCH_HAVE_APP 1
#endif

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using testsupport::QuietAudio;

constexpr std::int64_t frameUs = 1'000'000 / 30 + 1; // every step shows a new frame

// A full-stage background and 200 boxes of two frames (their captions show the frame).
std::filesystem::path writeBusyScene() {
    std::string children = R"({ "name": "background", "symbol": "b_page" })";
    for (int i = 0; i < 200; ++i)
        children += R"(, { "name": "item)" + std::to_string(i) + R"(", "symbol": "b_item", "x": )" +
                    std::to_string((i % 20) * 62) + R"(, "y": )" + std::to_string((i / 20) * 78) +
                    "}";
    auto file = std::filesystem::temp_directory_path() / "pb-bench-window-scene.json";
    std::ofstream(file) << R"({ "format": 1, "stage": { "width": 1280, "height": 800 },
      "root": "b_root", "symbols": {
        "b_root": { "children": [ )"
                        << children << R"( ] },
        "b_page": { "art": { "w": 1280, "h": 800, "color": "#203040" } },
        "b_item": { "frames": 2, "art": { "w": 120, "h": 80, "color": "#c08040" } } } })";
    return file;
}

void runFrames(benchmark::State& state, const std::filesystem::path& scene,
               const std::filesystem::path& assets, std::int64_t skipUs) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::int64_t clock = 0;
    frontend::WindowConfig config;
    config.options.assetsDir = assets;
    config.options.lang = "en";
    config.sceneFile = scene;
    config.clock = [&clock] { return clock; };
    config.audio = [] { return std::make_unique<QuietAudio>(); };
    frontend::WindowApp app(std::move(config));
    clock = skipUs;
    app.step();
    for (auto _ : state) {
        clock += frameUs;
        if (!app.step())
            state.SkipWithError("the app ended");
    }
    state.counters["pictures"] = static_cast<double>(app.picturesShown());
}

void BM_WindowFrameBusyStage(benchmark::State& state) {
    runFrames(state, writeBusyScene(), std::filesystem::temp_directory_path(), 0);
}
BENCHMARK(BM_WindowFrameBusyStage)->Unit(benchmark::kMillisecond);

#ifdef PB_BENCH_HAVE_APP
void BM_WindowFrameMainMenu(benchmark::State& state) {
    app::registerClasses();
    app::resetStatics();
    runFrames(state, std::filesystem::path(PB_ASSETS_DIR) / app::mainScene, PB_ASSETS_DIR,
              3'000'000); // past the logo
    app::resetStatics();
}
BENCHMARK(BM_WindowFrameMainMenu)->Unit(benchmark::kMillisecond);
#endif

} // namespace
