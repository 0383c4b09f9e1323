// The runtime fuzz target's input: a main scene, up to three files it may include or load, and a
// program of touches and frames, one after the other, separated by lines that are just "%%":
//
//   { main scene }           -> main.json
//   %%
//   { a scene file }         -> a.json
//   %%
//   { a scene file }         -> b.json (also the second scene that fuzzLoader loads)
//   %%
//   { a scene file }         -> sub/c.json
//   %%
//   steps (see FuzzSteps.h)
//
// An empty or missing part writes no file. Parts after the steps are ignored.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace fuzz {

inline constexpr std::array<const char*, 4> sceneFileNames = {"main.json", "a.json", "b.json",
                                                              "sub/c.json"};

struct FuzzInput {
    std::array<std::string_view, sceneFileNames.size()> files;
    std::string_view steps;
};

FuzzInput splitInput(std::string_view data);

// A folder of this process's own (in the temporary folder), removed when it ends; only files
// of fixed names are ever written in it.
class SceneFolder {
public:
    SceneFolder();
    ~SceneFolder();
    SceneFolder(const SceneFolder&) = delete;
    SceneFolder& operator=(const SceneFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path mainScene() const { return path_ / sceneFileNames[0]; }
    // Writes the input's files and removes those of an earlier input that this one lacks.
    void write(const FuzzInput& input) const;

private:
    std::filesystem::path path_;
};

} // namespace fuzz
