// Trace lines, one per line; the runner flushes them before it writes an error.
#include "StreamTrace.h"

namespace headless {

void StreamTrace::traceLine(std::int64_t timeMs, std::string_view line) {
    out_ << timeMs << ' ' << line << '\n';
}

void StreamTrace::debugLine(std::int64_t timeMs, std::string_view line) {
    if (debug_)
        *debug_ << timeMs << " debug " << line << '\n';
}

} // namespace headless
