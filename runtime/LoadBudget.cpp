// The budget of one load: counts that stop at their limit with a message naming the limit.
#include "LoadBudget.h"

#include "SceneLoader.h"

namespace rt {

namespace {

// Adds `more` to `count`, or throws when the sum would pass `limit` (the sum cannot overflow:
// `count` never passes the limit).
void grow(std::uint64_t& count, std::uint64_t more, std::uint64_t limit, const std::string& file,
          int line, const char* what) {
    if (more > limit - count)
        throw SceneError(file, line,
                         std::string("the scene would bring in more than ") +
                             std::to_string(limit) + " " + what +
                             ", the most that one load may (with its includes and templates)");
    count += more;
}

} // namespace

void LoadBudget::addFile(std::uint64_t bytes, const std::string& file, int line) {
    grow(counts_.sceneBytes, bytes, limits_.sceneBytes, file, line, "bytes of scene files");
}

void LoadBudget::addPlacement(const std::string& file, int line) {
    grow(counts_.placements, 1, limits_.placements, file, line, "placements");
}

void LoadBudget::addNames(std::uint64_t bytes, const std::string& file, int line) {
    grow(counts_.nameBytes, bytes, limits_.nameBytes, file, line,
         "bytes of names and places (instance and symbol names after substitution, and "
         "where each part of the scene was written)");
}

} // namespace rt
