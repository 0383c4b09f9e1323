// libFuzzer target: an input (see FuzzInput.h) is written as scene files into a folder of this
// process, loaded as the main scene on a runtime with a virtual clock and a quiet sound device,
// and run for a few frames and touches (FuzzSteps.h). A scene either is refused with a
// SceneError or runs; anything else (a crash, a sanitizer report, an exception out of the run,
// a trace line that is not one line) is a bug.
#include "FuzzClasses.h"
#include "FuzzInput.h"
#include "FuzzSteps.h"

#include "runtime/Runtime.h"
#include "runtime/SceneLoader.h"
#include "tests/support/QuietAudio.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Inputs past this are skipped (libFuzzer's -max_len should say the same): the largest of the
// book's scene files, its includes and a program fit.
constexpr std::size_t maxInputBytes = 64 * 1024;

// Sounds whose path holds "missing" cannot be read; those whose path holds "live" end when
// the runtime next polls the device, as on a real-time device; the others last one second.
class FuzzAudio : public testsupport::QuietAudio {
public:
    int load(const std::string& path) override {
        if (path.find("missing") != std::string::npos)
            return -1;
        return path.find("live") != std::string::npos ? liveHandle : QuietAudio::load(path);
    }
    rt::PlayResult play(int handle, double startMs, int loops, double volume) override {
        if (handle != liveHandle)
            return QuietAudio::play(handle, startMs, loops, volume);
        live_.push_back(nextLive_);
        return {nextLive_++, std::nullopt};
    }
    void pollEnded(std::vector<int>& ended) override {
        ended.insert(ended.end(), live_.begin(), live_.end());
        live_.clear();
    }

private:
    static constexpr int liveHandle = 7;
    std::vector<int> live_;
    int nextLive_ = 1'000'000;
};

// Every trace line must stay one line: the trace is a contract read line by line. (Debug
// lines are for a developer and may quote what a file holds.)
class CheckedTrace : public rt::TraceSink {
public:
    void traceLine(std::int64_t, std::string_view line) override {
        if (line.find_first_of("\r\n") == std::string_view::npos)
            return;
        std::fprintf(stderr, "a trace line holds a line break: %.*s\n",
                     static_cast<int>(line.size()), line.data());
        std::abort();
    }
    void debugLine(std::int64_t, std::string_view) override {}
};

[[noreturn]] void escaped(const char* what) {
    std::fprintf(stderr, "an exception left the run: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > maxInputBytes)
        return -1; // not added to the corpus
    static const fuzz::SceneFolder folder;
    // PB_FUZZ_VERBOSE=1 says whether each input loads, and why not (for writing seeds).
    static const bool verbose = std::getenv("PB_FUZZ_VERBOSE") != nullptr;
    fuzz::registerFuzzClasses();
    fuzz::resetFuzzBudget();
    const fuzz::FuzzInput input = fuzz::splitInput({reinterpret_cast<const char*>(data), size});
    folder.write(input);

    FuzzAudio audio;
    CheckedTrace trace;
    rt::RuntimeOptions options;
    options.assetsDir = folder.path();
    options.audio = &audio;
    options.trace = &trace;
    options.debug = true;
    try {
        rt::Runtime runtime(options);
        try {
            runtime.start(folder.mainScene());
        } catch (const rt::SceneError& e) {
            if (verbose)
                std::fprintf(stderr, "refused: %s\n", e.what());
            return 0; // refused, as it should be
        }
        if (verbose)
            std::fprintf(stderr, "loaded: %zu symbols\n", runtime.scene().symbols.size());
        fuzz::runSteps(runtime, input.steps);
    } catch (const std::exception& e) {
        escaped(e.what());
    }
    return 0;
}
