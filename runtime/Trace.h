// Where the runtime reports what a test or a person may want to follow: sounds, frames, exit.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // One trace line without its time prefix ("sound start 3 AS/soundAS/MAIN/onglets.mp3").
    virtual void traceLine(std::int64_t timeMs, std::string_view line) = 0;
    // A debug line of the app; only shown in a development run.
    virtual void debugLine(std::int64_t timeMs, std::string_view line) = 0;
};

} // namespace rt
