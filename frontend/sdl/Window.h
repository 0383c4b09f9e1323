// The app in a real window: SDL2 video and input, the stage drawn by the software renderer.
#pragma once

#include "frontend/Options.h"

#include <filesystem>

namespace frontend {

// Runs the main scene (the app's, under options.assetsDir) until the app ends or the window is
// closed; returns the process exit code (0, or 1 with a message on stderr when it cannot run).
// The app's classes must be registered before.
int runWindow(const Options& options);
// The same with another scene file (a demo, a fixture).
int runWindow(const Options& options, const std::filesystem::path& sceneFile);

} // namespace frontend
