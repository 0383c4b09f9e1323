// Trace lines, one per line; the runner flushes them before it writes an error.
#include "StreamTrace.h"

namespace headless {

void StreamTrace::traceLine(std::int64_t timeMs, std::string_view line) {
    if (file_) {
        std::string text = std::to_string(timeMs);
        text += ' ';
        text += line;
        text += '\n';
        file_->write(text);
    } else if (out_) {
        *out_ << timeMs << ' ' << line << '\n';
    }
}

void StreamTrace::debugLine(std::int64_t timeMs, std::string_view line) {
    if (debug_)
        *debug_ << timeMs << " debug " << line << '\n';
}

std::string StreamTrace::failure() const {
    if (file_)
        return file_->failure();
    if (out_ && !*out_)
        return "cannot write the trace to standard output";
    return "";
}

void StreamTrace::throwIfFailed() const {
    if (std::string failure = this->failure(); !failure.empty())
        throw TraceFailure(failure);
}

} // namespace headless
