// The headless run: the app on the virtual clock, driven by a script, its trace on standard
// output or in the --trace file. The contract (commands, trace lines, exit codes) is in
// docs/headless.md.
#pragma once

#include "frontend/Options.h"

#include <filesystem>
#include <iostream>

namespace headless {

// Process exit codes of a run.
inline constexpr int exitOk = 0;        // the script ran to its end, or the app ended
inline constexpr int exitCannotRun = 1; // a broken scene file, a lost trace, the app failed
inline constexpr int exitBadInput = 2;  // a bad option or script line

struct RunStreams {
    std::istream& in = std::cin; // the script for "--script -"
    std::ostream& out = std::cout;
    std::ostream& err = std::cerr;
};

// Starts `sceneFile` (the app's classes registered before) and runs the options' script.
int runHeadless(const frontend::Options& options, const std::filesystem::path& sceneFile,
                RunStreams streams = {});

} // namespace headless
