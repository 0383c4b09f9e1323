// Time to draw a full stage in software: the busiest screen we build (a page background, about
// 200 captioned boxes, a masked clip with a painted trace) and the app's main menu.
#include "frontend/render/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "tests/support/QuietAudio.h"

#if __has_include("app/PictureBook.h")
#include "app/PictureBook.h"
#define PB_BENCH_HAVE_APP 1
#endif

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using testsupport::QuietAudio;

// A 1280 × 800 scene: a full-stage background, 200 boxes of 120 × 80 in rows, a full-stage
// clip under a mask.
std::filesystem::path writeBusyScene() {
    std::string children = R"({ "name": "background", "symbol": "b_page" })";
    for (int i = 0; i < 200; ++i) {
        int x = (i % 20) * 62, y = (i / 20) * 78;
        children += R"(, { "name": "item)" + std::to_string(i) + R"(", "symbol": "b_item", "x": )" +
                    std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}";
    }
    children += R"(, { "name": "garland", "symbol": "b_page" })";
    std::string scene = R"({ "format": 1, "stage": { "width": 1280, "height": 800 },
      "root": "b_root",
      "symbols": {
        "b_root": { "children": [ )" +
                        children + R"( ] },
        "b_page": { "art": { "w": 1280, "h": 800, "color": "#203040" } },
        "b_item": { "frames": 2, "autoplay": false,
                    "art": { "w": 120, "h": 80, "color": "#c08040" } }
      } })";
    auto file = std::filesystem::temp_directory_path() / "pb-bench-busy-scene.json";
    std::ofstream(file) << scene;
    return file;
}

void BM_RenderBusyStage(benchmark::State& state) {
    QuietAudio audio;
    rt::RuntimeOptions options;
    options.audio = &audio;
    rt::Runtime runtime(options);
    runtime.start(writeBusyScene());
    // A trace along a wave: 400 brush circles, as a traced garland page paints them.
    auto mask = rt::Shape::create();
    mask->graphics().beginFill(0xFFFFFF);
    for (int i = 0; i < 400; ++i)
        mask->graphics().drawCircle(100 + i * 2.7, 400 + 200 * std::sin(i / 40.0), 30);
    mask->graphics().endFill();
    runtime.root().addChild(mask);
    runtime.root().child("garland").setMask(mask);
    render::Image image;
    for (auto _ : state) {
        render::renderStageInto(runtime.stage(), image);
        benchmark::DoNotOptimize(image.rgba.data());
    }
}
BENCHMARK(BM_RenderBusyStage)->Unit(benchmark::kMillisecond);

#ifdef PB_BENCH_HAVE_APP
void BM_RenderMainMenu(benchmark::State& state) {
    app::registerClasses();
    app::resetStatics();
    QuietAudio audio;
    rt::RuntimeOptions options;
    options.audio = &audio;
    options.assetsDir = PB_ASSETS_DIR;
    rt::Runtime runtime(options);
    runtime.start(std::filesystem::path(PB_ASSETS_DIR) / app::mainScene);
    runtime.advanceTo(3'000'000); // past the logo
    render::Image image;
    for (auto _ : state) {
        render::renderStageInto(runtime.stage(), image);
        benchmark::DoNotOptimize(image.rgba.data());
    }
    app::resetStatics();
}
BENCHMARK(BM_RenderMainMenu)->Unit(benchmark::kMillisecond);
#endif

} // namespace
