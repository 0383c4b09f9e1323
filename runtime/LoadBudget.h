// What one load of a scene may bring in, its files all together: a small file must not grow
// into gigabytes through includes, templates or substitution. Limits in Config.h.
#pragma once

#include "Config.h"
#include "Symbol.h"

#include <cstdint>
#include <string>

namespace rt {

// The most that one load (a scene file with all its includes) may bring in.
struct LoadLimits {
    std::uint64_t sceneBytes = config::maxLoadSceneBytes; // bytes of its scene files
    std::uint64_t placements = config::maxLoadPlacements; // placements, templates expanded
    std::uint64_t nameBytes = config::maxLoadNameBytes;   // bytes of names and places kept
};

// Counts what one load has brought in so far. Each count is checked as it grows, before what
// it counts is made, and the first one past its limit throws SceneError at the file and line
// that brought it in (`line` 0 for a file as a whole).
class LoadBudget {
public:
    explicit LoadBudget(const LoadLimits& limits = {}) : limits_(limits) {}

    // A scene file of `bytes`, read because of `file`:`line` (the include, or the file itself).
    void addFile(std::uint64_t bytes, const std::string& file, int line);
    // One placement more, written or made by a template use at `file`:`line`.
    void addPlacement(const std::string& file, int line);
    // `bytes` more of the names and places the loader keeps (a placement's instance and symbol
    // names; the file name and place that a symbol, template, use or placement keeps for
    // messages), written or substituted at `file`:`line`.
    void addNames(std::uint64_t bytes, const std::string& file, int line);

    const LoadCounts& counts() const { return counts_; }

private:
    LoadLimits limits_;
    LoadCounts counts_;
};

} // namespace rt
