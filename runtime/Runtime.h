// The scene runtime: clock, frame loop, input, timers, sounds, loading; one per running app.
#pragma once

#include "AudioBackend.h"
#include "Clip.h"
#include "Events.h"
#include "Stage.h"
#include "Symbol.h"
#include "Trace.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace rt {

struct RuntimeOptions {
    std::filesystem::path assetsDir = ".";
    std::uint64_t seed = 1;
    std::string languageCode = "en";
    bool debug = false;                 // print the app's debug lines
    bool accelerometerSupported = true; // the device has an accelerometer
    AudioBackend* audio = nullptr;      // not owned; required
    TraceSink* trace = nullptr;         // not owned; may be null
};

// One frame, in this order (also in FrameLoop.cpp, where it is implemented):
//   1. loads that finished complete (Complete events);
//   2. playing clips on the stage advance one frame (tree order, parents before children),
//      building and removing children and running the scripts of the frames they enter;
//   3. the per-frame tick (EnterFrame) reaches every subscriber in subscription order, on the
//      stage or not.
// Timers and sound ends fire at their exact times between frames, in time order, ties in the
// order they were started. An input call dispatches at once; events it causes "later" (a sound
// that cannot play) are delivered right after it returns, before the next input or frame.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime(); // drops every subscription, breaking owner cycles
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process (one at a time); app statics reach it here.
    static Runtime& current();
    static bool exists();

    // Loads the main scene and builds its root clip on the stage. Throws SceneError.
    void start(const std::filesystem::path& sceneFile);
    Clip& root() const;
    Stage& stage() { return *stage_; }
    const SceneData& scene() const;

    // Clock, in microseconds of virtual (or real) time since start.
    std::int64_t nowUs() const { return nowUs_; }
    std::int64_t nowMs() const { return nowUs_ / 1000; }
    // Runs every frame, timer and sound end due up to `timeUs`, in time order.
    void advanceTo(std::int64_t timeUs);
    // The time of the next displayed frame.
    std::int64_t nextFrameUs() const;
    std::int64_t frameCount() const { return frameCount_; }
    // Real-time audio backends: deliver the ends they report (call before advanceTo).
    void pollAudio();

    // Input from a device or a script, in stage coordinates.
    void touchDown(int touchPointID, double x, double y);
    void touchMove(int touchPointID, double x, double y);
    void touchUp(int touchPointID, double x, double y);
    void pointerDown(double x, double y); // the pointer alone, no touch
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    Point pointerPosition() const { return pointer_; }
    // Returns true when the app cancelled the key's default action. The back key's default
    // action ends the app.
    bool keyDown(Key key, int keyCode = 0);
    void deactivate();
    void accelerometerReading(double x, double y, double z);

    // Services for the app.
    EventSource& application() { return *application_; } // KeyDown, Deactivate
    void setTouchPointMode() { touchPointMode_ = true; } // per-finger touch points
    bool touchPointMode() const { return touchPointMode_; }
    const std::string& languageCode() const { return options_.languageCode; }
    void setLanguageCode(std::string code) { options_.languageCode = std::move(code); }
    double random(); // uniform in [0, 1), never 1
    void debug(std::string_view line);
    bool debugEnabled() const { return options_.debug; }
    void exitApp(); // traces "exit"; the front end then stops
    bool exited() const { return exited_; }
    bool accelerometerSupported() const { return options_.accelerometerSupported; }
    // Builds a fresh instance of a symbol of a loaded scene (with its class), not yet placed.
    std::shared_ptr<Clip> createClip(const std::string& symbolName);
    std::filesystem::path resolveAsset(const std::string& relativePath) const;
    const std::filesystem::path& assetsDir() const { return options_.assetsDir; }
    AudioBackend& audio() { return *options_.audio; }
    void trace(std::string_view line);

    // Starts from a scene already in memory (tests, tools).
    void start(SceneData scene);
    // The runtime's inner state, for the runtime's own files.
    struct Impl;
    Impl* state() const { return impl_.get(); }

private:
    void runFrame();     // one displayed frame, in the order above
    void deliverLater(); // what is due now, once the outermost call returns
    void dispatchPointer(EventType type, const std::vector<std::shared_ptr<DisplayObject>>& path,
                         Point stagePoint);

    std::unique_ptr<Impl> impl_;
    RuntimeOptions options_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<EventSource> application_;
    std::int64_t nowUs_ = 0;
    std::int64_t frameCount_ = 0;
    Point pointer_;
    bool touchPointMode_ = false;
    bool exited_ = false;

    friend class EventSource;
    friend class DisplayObject;
    friend class Clip;
    friend class Timer;
    friend class Sound;
    friend class SoundChannel;
    friend class Loader;
    friend class Accelerometer;
    friend class SoundSystem;
    friend class TimelineBuilder;
};

} // namespace rt
