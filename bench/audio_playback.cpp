// What a touch costs the real audio: from a start to the first device buffer of decoded samples,
// one mixer buffer with many voices, and decoding a whole clip up front for comparison.
#include "frontend/audio/Mixer.h"
#include "frontend/audio/Mp3Decoder.h"
#include "frontend/audio/SdlAudioBackend.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <vector>

namespace {

constexpr long deviceRate = 44100;
constexpr std::size_t bufferFrames = 512; // one device buffer, 11.6 ms at 44100 Hz

// Heap in use (glibc), which unlike the resident size does not hide reused free memory.
double heapKiB() {
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

// A placeholder voice clip (22050 Hz mono, as tools/make-sounds.sh writes them).
audio::Mp3Bytes clip(benchmark::State& state) {
    const auto file = std::filesystem::path(PB_ASSETS_DIR) / "AS/soundAS/PERSO/zorviNormal.mp3";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        state.SkipWithError("no placeholder sounds: run tools/make-sounds.sh first");
        return nullptr;
    }
    return std::make_shared<const std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
}

// Open a decoder on the kept compressed bytes and decode one device buffer: all that stands
// between a touch and its sound, apart from the device's own buffering.
void BM_StartToFirstBuffer(benchmark::State& state) {
    const auto bytes = clip(state);
    if (!bytes)
        return;
    std::vector<float> out(2 * bufferFrames);
    for (auto _ : state) {
        auto decoder = audio::Mp3Decoder::open(bytes, deviceRate, nullptr);
        benchmark::DoNotOptimize(decoder->read(out.data(), bufferFrames));
    }
}
BENCHMARK(BM_StartToFirstBuffer)->Unit(benchmark::kMicrosecond);

// The same through the device: a start and a stop on the app's thread, each taking the audio
// device's lock while the audio thread mixes (SDL's dummy driver, which runs in real time).
void BM_DeviceStartAndStop(benchmark::State& state) {
    const auto file =
        (std::filesystem::path(PB_ASSETS_DIR) / "AS/soundAS/PERSO/zorviNormal.mp3").string();
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio::SdlAudioBackend backend;
    const int sound = backend.load(file);
    if (sound < 0) {
        state.SkipWithError("no placeholder sounds: run tools/make-sounds.sh first");
        return;
    }
    std::vector<int> ended;
    for (auto _ : state) {
        const int playback = backend.play(sound, 0, 0, 1.0).playback;
        backend.stop(playback);
    }
    backend.pollEnded(ended);
}
BENCHMARK(BM_DeviceStartAndStop)->Unit(benchmark::kMicrosecond);

// The alternative: decode the whole clip to PCM at the device rate when it starts.
void BM_DecodeWholeClip(benchmark::State& state) {
    const auto bytes = clip(state);
    if (!bytes)
        return;
    std::vector<float> out(2 * bufferFrames);
    std::size_t frames = 0;
    for (auto _ : state) {
        auto decoder = audio::Mp3Decoder::open(bytes, deviceRate, nullptr);
        frames = 0;
        while (std::size_t n = decoder->read(out.data(), bufferFrames))
            frames += n;
    }
    state.counters["pcm_KiB"] = static_cast<double>(frames * 2 * sizeof(float)) / 1024;
    state.counters["mp3_KiB"] = static_cast<double>(bytes->size()) / 1024;
}
BENCHMARK(BM_DecodeWholeClip)->Unit(benchmark::kMicrosecond);

// One device buffer of F frames mixed from N looping voices (arguments N, F): the audio
// thread's work per buffer. Its share of the buffer's time is also its cost per second of sound,
// so buffer sizes compare (the device mixed 1024 frames at a time before it took 512).
void BM_MixOneBuffer(benchmark::State& state) {
    const auto bytes = clip(state);
    if (!bytes)
        return;
    const auto voices = static_cast<std::size_t>(state.range(0));
    const auto frames = static_cast<std::size_t>(state.range(1));
    audio::Mixer mixer(voices, frames);
    const double before = heapKiB();
    for (std::size_t i = 0; i < voices; ++i)
        mixer.add(static_cast<int>(i), audio::Mp3Decoder::open(bytes, deviceRate, nullptr),
                  2147483647, 0.5f);
    std::vector<float> out(2 * frames);
    mixer.mix(out.data(), frames);
    state.counters["KiB_per_voice"] = (heapKiB() - before) / static_cast<double>(voices);
    for (auto _ : state) {
        mixer.mix(out.data(), frames);
        benchmark::DoNotOptimize(out.data());
    }
    // Time per buffer over the buffer's duration, in percent.
    state.counters["share_of_buffer_%"] = benchmark::Counter(
        static_cast<double>(frames) / deviceRate / 100.0,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixOneBuffer)
    ->ArgsProduct({{1, 8, 32}, {1024, 512}})
    ->ArgNames({"voices", "frames"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
