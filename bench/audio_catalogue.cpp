// The catalogue's first use with the real audio: time to request all 110 files, and the memory
// they hold (compressed, as the mixer keeps them) against decoded PCM at the device rate.
#include "audio/soundZorviV05.h"
#include "frontend/audio/Mp3Decoder.h"
#include "frontend/audio/SdlAudioBackend.h"
#include "runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <unistd.h>

namespace {

double residentMiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Heap in use (glibc): unlike the resident size it does not hide reused free memory.
double heapMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

bool placeholdersPresent() {
    for (const auto& entry : soundZorviV05::entries())
        if (!std::filesystem::exists(std::filesystem::path(PB_ASSETS_DIR) /
                                     soundZorviV05::pathOf(entry)))
            return false;
    return true;
}

// Each iteration: a fresh device and runtime, then the catalogue's first use.
void BM_CatalogueFirstUse(benchmark::State& state) {
    if (!placeholdersPresent()) {
        state.SkipWithError("no placeholder sounds: run tools/make-sounds.sh first");
        return;
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    double heldMiB = 0;
    double heapGrowthMiB = 0;
    double rssMiB = 0;
    std::size_t pcmBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        soundZorviV05::reset();
        {
            audio::SdlAudioBackend backend;
            rt::RuntimeOptions options;
            options.assetsDir = PB_ASSETS_DIR;
            options.audio = &backend;
            rt::Runtime runtime(options);
            const double before = heapMiB();
            state.ResumeTiming();

            soundZorviV05::load();

            state.PauseTiming();
            heapGrowthMiB = heapMiB() - before;
            rssMiB = residentMiB();
            heldMiB = static_cast<double>(backend.loadedBytes()) / (1024.0 * 1024.0);
            soundZorviV05::reset();
        }
        state.ResumeTiming();
    }
    // What decoding every file at load would hold instead (stereo float at 44100 Hz).
    for (const auto& entry : soundZorviV05::entries()) {
        std::ifstream in(std::filesystem::path(PB_ASSETS_DIR) / soundZorviV05::pathOf(entry),
                         std::ios::binary);
        auto bytes = std::make_shared<const std::vector<unsigned char>>(
            std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::vector<float> out(2 * 4096);
        auto decoder = audio::Mp3Decoder::open(bytes, 44100, nullptr);
        while (std::size_t n = decoder->read(out.data(), 4096))
            pcmBytes += n * 2 * sizeof(float);
    }
    state.counters["held_MiB"] = heldMiB;
    state.counters["heap_growth_MiB"] = heapGrowthMiB;
    state.counters["rss_MiB"] = rssMiB; // the whole process with the catalogue loaded
    state.counters["as_pcm_MiB"] = static_cast<double>(pcmBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CatalogueFirstUse)->Unit(benchmark::kMillisecond);

} // namespace
