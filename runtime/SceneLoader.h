// Reads and validates scene files (format in docs/scene-format.md).
#pragma once

#include "LoadBudget.h"
#include "Symbol.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace rt {

// A broken scene file: the message names the file, the line and what was expected.
class SceneError : public std::runtime_error {
public:
    SceneError(const std::string& file, int line, const std::string& what);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

// Loads `file` with its includes and checks it whole: symbols referenced, frame spans inside
// their parent's frames, labels and actions valid, classes registered, the children a bound
// class requires present, the clips it would build at once bounded. Throws SceneError; never
// returns a half-loaded scene. A path that a scene file names must stay inside `assetsDir`
// (when given; the file started may lie anywhere) and is never absolute. All that the load
// brings in stays within `limits` (the defaults of Config.h unless a test says otherwise).
SceneData loadScene(const std::filesystem::path& file, const std::filesystem::path& assetsDir = {},
                    const LoadLimits& limits = {});
SceneData parseScene(const std::string& text, const std::string& fileName,
                     const std::filesystem::path& includeDir,
                     const std::filesystem::path& assetsDir = {}, const LoadLimits& limits = {});

} // namespace rt
