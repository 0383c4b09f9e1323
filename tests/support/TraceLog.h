// The trace of an in-process app run kept in memory, line by line, for the tests to read back.
#pragma once

#include "runtime/Trace.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class TraceLog : public rt::TraceSink {
public:
    std::vector<std::string> lines; // "<ms> <line>"
    std::vector<std::string> debugLines;
    void traceLine(std::int64_t timeMs, std::string_view line) override {
        lines.push_back(std::to_string(timeMs) + " " + std::string(line));
    }
    void debugLine(std::int64_t, std::string_view line) override { debugLines.emplace_back(line); }
};

} // namespace testsupport
