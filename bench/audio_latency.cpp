// From a touch to its sound on the real clock: a finger event on the demo's bell enters SDL's
// queue, the window's loop runs it (the bell starts), and the real mixer, on SDL's dummy audio
// driver (which asks for buffers in real time), mixes the first buffer that carries the bell.
// The argument is the device buffer in frames, so that buffer sizes compare in one run.
#include "frontend/audio/SdlAudioBackend.h"
#include "frontend/headless/DemoClasses.h"
#include "frontend/sdl/WindowApp.h"
#include "tests/frontend/SdlEvents.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::int64_t nowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(Clock::now().time_since_epoch()).count();
}

// What the audio thread saw, for the benchmark's thread to wait on.
struct Mixed {
    std::atomic<bool> armed{false};        // a press is under way: note its first voiced buffer
    std::atomic<std::int64_t> voicedUs{0}; // when that buffer was mixed
    std::atomic<std::int64_t> silent{0};   // buffers mixed with no voice at all

    static void afterMix(void* context, std::size_t, std::size_t voices) {
        auto& m = *static_cast<Mixed*>(context);
        if (voices == 0) {
            ++m.silent;
        } else if (m.armed.exchange(false)) {
            m.voicedUs = nowUs();
        }
    }
};

// Waits until `done` holds, up to two seconds (a broken run, not a measurement).
template <class Done>
bool waitFor(Done done) {
    const auto giveUp = Clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (Clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void push(SDL_Event e) {
    SDL_PushEvent(&e);
}

// A folder holding the demo's bell sound (a placeholder clip), or empty when there is none.
fs::path bellAssets() {
    const fs::path clip = fs::path(PB_ASSETS_DIR) / "AS/soundAS/MAIN/onglets.mp3";
    if (!fs::exists(clip))
        return {};
    const fs::path dir =
        fs::temp_directory_path() / ("pb-bench-latency-" + std::to_string(getpid()));
    fs::create_directories(dir / "demo");
    fs::copy_file(clip, dir / "demo/bell-en.mp3", fs::copy_options::overwrite_existing);
    return dir;
}

void BM_TouchToFirstMixedBuffer(benchmark::State& state) {
    const fs::path assets = bellAssets();
    if (assets.empty()) {
        state.SkipWithError("no placeholder sounds: run tools/make-sounds.sh first");
        return;
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    headless::registerDemoClasses();

    Mixed mixed;
    audio::SdlAudioOptions options;
    options.bufferFrames = static_cast<int>(state.range(0));
    options.afterMix = &Mixed::afterMix;
    options.afterMixContext = &mixed;

    // The window's own loop, in its own thread as in the app: it sleeps until the next frame
    // or an event, and runs what arrived.
    std::atomic<bool> running{false};
    std::atomic<bool> stop{false};
    std::atomic<int> grantedFrames{0};
    std::thread loop([&] {
        frontend::WindowConfig config;
        config.options.assetsDir = assets;
        config.options.lang = "en";
        config.sceneFile = fs::path(PB_ASSETS_DIR) / headless::demoScene;
        config.audio = [&] {
            auto device = std::make_unique<audio::SdlAudioBackend>(options);
            grantedFrames = device->bufferFrames();
            return device;
        };
        frontend::WindowApp app(std::move(config));
        running = true;
        while (!stop && app.step())
            app.waitForWork();
        running = false;
    });
    if (!waitFor([&] { return running.load(); })) {
        stop = true;
        loop.join();
        state.SkipWithError("the window did not start");
        return;
    }

    std::mt19937 random(1);
    std::uniform_int_distribution<int> phaseUs(0, 30'000); // longer than any buffer
    std::vector<double> latenciesMs;
    SDL_FingerID finger = 1;
    for (auto _ : state) {
        // Silence first: the last bell was stopped, and a buffer without it has been mixed
        // (while it plays, no buffer counts as silent).
        const std::int64_t silentBefore = mixed.silent;
        if (!waitFor([&] { return mixed.silent > silentBefore; })) {
            state.SkipWithError("the device stopped mixing");
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(phaseUs(random)));
        mixed.voicedUs = 0;
        mixed.armed = true;
        const std::int64_t pressedUs = nowUs();
        push(sdltest::finger(SDL_FINGERDOWN, finger, 90.0f / 640, 90.0f / 480));
        if (!waitFor([&] { return mixed.voicedUs.load() != 0; })) {
            state.SkipWithError("the bell was never mixed");
            break;
        }
        const double latency = static_cast<double>(mixed.voicedUs - pressedUs) / 1e6;
        state.SetIterationTime(latency);
        latenciesMs.push_back(latency * 1000);
        // The demo stops every sound when the app goes to the background.
        push(sdltest::finger(SDL_FINGERUP, finger++, 90.0f / 640, 90.0f / 480));
        push(sdltest::windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        push(sdltest::windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    }
    stop = true;
    loop.join();
    fs::remove_all(assets);
    if (latenciesMs.empty())
        return;
    std::sort(latenciesMs.begin(), latenciesMs.end());
    state.counters["median_ms"] = latenciesMs[latenciesMs.size() / 2];
    state.counters["max_ms"] = latenciesMs.back();
    state.counters["buffer_frames"] = grantedFrames.load();
    state.counters["buffer_ms"] = 1000.0 * grantedFrames.load() / 44100.0;
}
BENCHMARK(BM_TouchToFirstMixedBuffer)
    ->Arg(1024)
    ->Arg(512)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
