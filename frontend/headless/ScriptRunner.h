// Carries out a parsed script against a running app; time passes through a clock driver, so the
// same scripts run on the virtual clock (headless) and in real time (a window).
#pragma once

#include "Script.h"

#include "runtime/Runtime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace headless {

// How time passes for a script.
class ClockDriver {
public:
    virtual ~ClockDriver() = default;
    // Runs every frame, timer and sound end of the runtime due up to `timeUs`, in time order,
    // and may stop early once the app has ended.
    virtual void runUntil(rt::Runtime& runtime, std::int64_t timeUs) = 0;

    // Runs after every step of time and every command; it may throw to end the run at once
    // (the trace's output has failed).
    std::function<void()> checkpoint;
    void reachCheckpoint() const {
        if (checkpoint)
            checkpoint();
    }
};

// Virtual time: everything runs at once, frame by frame, stopping when the app ends.
class VirtualClock : public ClockDriver {
public:
    void runUntil(rt::Runtime& runtime, std::int64_t timeUs) override;
};

class ScriptRunner {
public:
    ScriptRunner(rt::Runtime& runtime, ClockDriver& clock) : runtime_(runtime), clock_(clock) {}

    // Writes a picture of the stage; returns "" or what went wrong. The default draws the
    // stage with the renderer when it is built, else says that screenshots are not built.
    std::function<std::string(const rt::Stage&, const std::filesystem::path&)> screenshot;

    // Runs the commands in order until the last one or until the app ends (then returns true).
    // Throws ScriptError for a command that cannot be carried out (a target that is not there).
    bool run(const Script& script);

private:
    void runCommand(const ScriptCommand& c, const std::string& file);
    void oneFrame();

    rt::Runtime& runtime_;
    ClockDriver& clock_;
    std::set<int> fingersDown_; // fingers that down commands hold
};

// Writes the stage as a PNG with the renderer, or says why it cannot.
std::string writeScreenshot(const rt::Stage& stage, const std::filesystem::path& file);

} // namespace headless
