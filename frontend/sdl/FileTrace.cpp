// Trace file writing: "T line", T the run's time in milliseconds, as the headless runner prints.
#include "FileTrace.h"

#include <cerrno>
#include <cstring>

namespace frontend {

FileTrace::~FileTrace() {
    if (file_)
        std::fclose(file_);
}

std::string FileTrace::open(const std::filesystem::path& file) {
    // Opening again closes the earlier file first, so the handle is not leaked.
    if (file_)
        std::fclose(file_);
    // Mode "w" empties an existing file. On failure file_ becomes null, which turns traceLine into
    // a no-op and leaves the destructor nothing to close.
    file_ = std::fopen(file.c_str(), "w");
    if (!file_)
        return "cannot write the trace file " + file.string() + ": " + std::strerror(errno);
    return "";
}

void FileTrace::traceLine(std::int64_t timeMs, std::string_view line) {
    if (!file_)
        return;
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(file_, "%lld %.*s\n", static_cast<long long>(timeMs),
                 static_cast<int>(line.size()), line.data());
    std::fflush(file_);
}

void FileTrace::debugLine(std::int64_t timeMs, std::string_view line) {
    if (debug_)
        std::fprintf(stderr, "%lld debug %.*s\n", static_cast<long long>(timeMs),
                     static_cast<int>(line.size()), line.data());
}

} // namespace frontend
