// The trace: "T line" (T = virtual time in ms) on standard output or in a trace file, debug lines
// on standard error only when asked for. An output that fails is told by failure(), and a run
// that checks it ends.
#pragma once

#include "frontend/common/TraceFile.h"
#include "runtime/Trace.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace headless {

// The trace's output failed; the message names it.
class TraceFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StreamTrace : public rt::TraceSink {
public:
    // Trace lines to `out`; `debug` null: debug lines are dropped.
    StreamTrace(std::ostream& out, std::ostream* debug) : out_(&out), debug_(debug) {}
    // Trace lines nowhere until sendTo().
    explicit StreamTrace(std::ostream* debug) : debug_(debug) {}

    // Trace lines are kept until sendTo(), so that the trace file is opened only once the scene
    // files it must not replace have been read.
    void hold() { holding_ = true; }
    // Trace lines go to `file` from now on, those held first (it outlives this trace).
    void sendTo(frontend::TraceFile& file);

    void traceLine(std::int64_t timeMs, std::string_view line) override;
    void debugLine(std::int64_t timeMs, std::string_view line) override;

    // "" while the trace's output takes every line; else what failed, naming the output.
    std::string failure() const;
    // Throws TraceFailure once the output has failed: runs check it between their steps.
    void throwIfFailed() const;

private:
    std::ostream* out_ = nullptr;
    frontend::TraceFile* file_ = nullptr;
    std::ostream* debug_;
    bool holding_ = false;
    std::string held_;
};

} // namespace headless
