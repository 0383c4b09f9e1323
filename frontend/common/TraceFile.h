// A trace file: where trace lines go when they are not on standard output. A regular file is
// created or emptied, unless the run reads it (refused) or it is the file standard output
// writes to (written where standard output stands); a FIFO is written for the program that
// reads it; nothing else (a device, a folder, a socket) is opened for writing. A write that fails
// is remembered, and nothing more is written after it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace frontend {

class TraceFile {
public:
    // How long a FIFO's reader may leave the pipe full before the trace is given up.
    static constexpr int defaultStallMs = 10'000;

    explicit TraceFile(int stallMs = defaultStallMs) : stallMs_(stallMs) {}
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Opens `file` (following symbolic links): a regular file is created or emptied (a file the
    // run reads is refused, the file of standard output is written where it stands); a FIFO
    // needs its reader already there (it is never waited for). Returns "" or a message naming
    // the file ("cannot write the trace file FILE: why").
    std::string open(const std::filesystem::path& file);
    bool isOpen() const { return fd_ >= 0; }

    // Writes all of `text`, or fails: the first failure is kept and nothing more is written.
    void write(std::string_view text);
    // "" while every write went through; else the message of the first failure.
    const std::string& failure() const { return failure_; }

private:
    void fail(const std::string& why);
    bool waitUntilWritable();

    int fd_ = -1;
    bool fifo_ = false;
    int stallMs_;
    std::filesystem::path file_;
    std::string failure_;
};

} // namespace frontend
