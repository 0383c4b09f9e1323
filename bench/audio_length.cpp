// MP3 lengths as the headless clock reads them: every placeholder file once per iteration.
#include "audio/soundZorviV05.h"
#include "frontend/audio/Mp3Length.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_CatalogueLengths(benchmark::State& state) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : soundZorviV05::entries())
        files.push_back(std::filesystem::path(PB_ASSETS_DIR) / soundZorviV05::pathOf(entry));
    // Only the first file is probed, before timing starts, as a sign that the placeholder set has
    // been generated.
    if (!audio::mp3DurationUs(files.front())) {
        state.SkipWithError("no placeholder sounds: run tools/make-sounds.sh first");
        return;
    }
    for (auto _ : state)
        for (const auto& file : files)
            benchmark::DoNotOptimize(audio::mp3DurationUs(file));
    // The inverted rate is elapsed time divided by iterations × files × 1e-6, which is
    // microseconds per file. With 110 files and 11 ms per iteration it is 0.011 / 0.00011 = 100.
    state.counters["per_file_us"] = benchmark::Counter(
        static_cast<double>(files.size()) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CatalogueLengths)->Unit(benchmark::kMillisecond);

} // namespace
