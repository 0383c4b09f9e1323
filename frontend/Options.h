// The app's command line, shared by the headless runner and the window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace frontend {

struct Options {
    bool headless = false;
    std::optional<std::string> lang;   // --lang CODE; else the system's (window) or "en"
    std::uint64_t seed = 1;            // --seed N
    std::optional<int> soundMs;        // --sound-ms N: every sound lasts N ms (headless)
    std::filesystem::path assetsDir;   // --assets DIR
    std::optional<std::string> script; // --script FILE, or "-" for standard input
    bool debug = false;                // --debug: print the app's debug lines (stderr)
    std::optional<std::filesystem::path> traceFile; // --trace FILE: trace lines there
    std::optional<std::filesystem::path> scene;     // --scene FILE: start this scene, not the app's
    bool help = false;                              // --help: print the usage and stop
};

// The usage text that --help and option errors print.
const char* usageText();

// Parses argv; on a bad option prints a message naming it to stderr and returns nullopt.
std::optional<Options> parseOptions(int argc, char** argv,
                                    const std::filesystem::path& defaultAssets);

} // namespace frontend
