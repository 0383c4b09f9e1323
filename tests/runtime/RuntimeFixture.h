// Test helpers: scene data built in code, a fake audio device, a recording trace and a
// fixture that runs one runtime on the virtual clock.
#pragma once

#include "runtime/Runtime.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt::test {

// Scene data written in code, one symbol at a time.
class SceneBuilder {
public:
    explicit SceneBuilder(std::string root = "root");
    // Adds (or returns) a symbol; frames defaults to 1.
    Symbol& symbol(const std::string& name, int frames = 1);
    Placement& place(const std::string& parent, const std::string& name, const std::string& symbol,
                     int firstFrame = 1, int lastFrame = -1);
    // A placeholder box on frames [first, last] (all frames when last is -1).
    void box(const std::string& symbol, Rect rect, int firstFrame = 1, int lastFrame = -1);
    SceneData build() const;
    SceneData data;

private:
    std::map<std::string, std::shared_ptr<Symbol>> symbols_;
};

// An audio device whose sounds last a known time; unreadable paths contain "missing".
class FakeAudio : public AudioBackend {
public:
    std::map<std::string, std::int64_t> lengthUs; // by file name ending; default 1 s
    bool realTime = false;                        // report ends through pollEnded()
    bool refusePlay = false;                      // play() gives no playback
    std::vector<std::string> loads;
    std::vector<int> stops;
    int stopAlls = 0;
    std::vector<int> endedSincePoll;
    std::map<int, double> volumes;

    int load(const std::string& resolvedPath) override;
    PlayResult play(int handle, double startMs, int loops, double volume) override;
    void setVolume(int playback, double volume) override { volumes[playback] = volume; }
    void stop(int playback) override { stops.push_back(playback); }
    void stopAll() override { ++stopAlls; }
    void pollEnded(std::vector<int>& ended) override;

private:
    std::vector<std::string> files_;
    int nextPlayback_ = 100;
};

class RecordingTrace : public TraceSink {
public:
    std::vector<std::string> lines; // "time line"
    std::vector<std::string> debugLines;
    void traceLine(std::int64_t timeMs, std::string_view line) override;
    void debugLine(std::int64_t timeMs, std::string_view line) override;
};

// One runtime per test, on the virtual clock.
class RuntimeTest : public ::testing::Test {
public:
    FakeAudio audio;
    RecordingTrace trace;
    std::unique_ptr<Runtime> runtime;

    void SetUp() override;
    void TearDown() override { runtime.reset(); }
    RuntimeOptions options();
    // Restarts the runtime with these options (the last one is dropped first).
    void restart(RuntimeOptions opts);
    void start(const SceneBuilder& scene) { runtime->start(scene.build()); }
    // Runs n displayed frames.
    void frames(int n);
    Clip& root() { return runtime->root(); }
    Clip& clip(std::string_view path) { return root().child(path); }
};

// Subscribes a lambda under the key of `tag`'s address (one key per tag).
inline void listen(EventSource& source, EventType type, const void* tag, EventSource::Handler h,
                   std::shared_ptr<Object> keepAlive = nullptr) {
    source.subscribeKeyed(type, ListenerKey{tag, {}}, std::move(keepAlive), std::move(h));
}

// A call log that tests compare as a whole.
struct Log {
    std::vector<std::string> entries;
    void operator()(std::string s) { entries.push_back(std::move(s)); }
    std::string joined() const;
};

} // namespace rt::test
