// The headless trace: "T line" on standard output (T = virtual time in ms), debug lines on
// standard error only when asked for.
#pragma once

#include "runtime/Trace.h"

#include <ostream>

namespace headless {

class StreamTrace : public rt::TraceSink {
public:
    // `debug` null: debug lines are dropped.
    StreamTrace(std::ostream& out, std::ostream* debug) : out_(out), debug_(debug) {}

    void traceLine(std::int64_t timeMs, std::string_view line) override;
    void debugLine(std::int64_t timeMs, std::string_view line) override;

private:
    std::ostream& out_;
    std::ostream* debug_;
};

} // namespace headless
