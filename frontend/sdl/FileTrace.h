// Trace lines of a windowed run, written to a file with their times and flushed line by line,
// so that another process can follow the run as it goes.
#pragma once

#include "runtime/Trace.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace frontend {

class FileTrace : public rt::TraceSink {
public:
    // Without open() trace lines go nowhere. Debug lines go to stderr when `debug` is set.
    explicit FileTrace(bool debug) : debug_(debug) {}
    ~FileTrace() override;
    FileTrace(const FileTrace&) = delete;
    FileTrace& operator=(const FileTrace&) = delete;

    // Returns an error message naming the file when it cannot be written, "" on success.
    std::string open(const std::filesystem::path& file);

    void traceLine(std::int64_t timeMs, std::string_view line) override;
    void debugLine(std::int64_t timeMs, std::string_view line) override;

private:
    std::FILE* file_ = nullptr;
    bool debug_;
};

} // namespace frontend
