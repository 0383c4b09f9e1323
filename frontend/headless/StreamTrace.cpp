// Trace lines, one per line; the runner flushes them before it writes an error.
#include "StreamTrace.h"

namespace headless {

// Passes each trace line to one output: the attached file, else the held text, else the stream, or
// nowhere when there is none of them. What was held is written before any later line, which keeps
// the lines in order.
void StreamTrace::sendTo(frontend::TraceFile& file) {
    file_ = &file;
    holding_ = false;
    if (!held_.empty())
        file.write(held_);
    // A new string is assigned because clear() would usually keep the buffer of a long hold.
    held_ = std::string();
}

void StreamTrace::traceLine(std::int64_t timeMs, std::string_view line) {
    if (file_ || holding_) {
        std::string text = std::to_string(timeMs);
        text += ' ';
        text += line;
        text += '\n';
        if (file_)
            file_->write(text);
        else
            held_ += text;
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
