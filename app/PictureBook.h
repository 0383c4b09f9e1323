// The picture book as the front ends see it: its classes, its statics and its main scene.
#pragma once

#include <string>
#include <vector>

namespace app {

// Binds every clip class of the picture book to its scene symbols (idempotent).
void registerClasses();
// Puts every static of the app (sound catalogue, shared flags, board scores) back to its launch
// state; called before each run, so that tests can start many runs in one process.
void resetStatics();
// The main scene file, relative to the assets folder.
inline const std::string mainScene = "main.json";
// The scene files a run reads later, when they are asked for (the quit dialog's), relative to
// the assets folder: no output of the run may replace them before.
std::vector<std::string> laterScenes();

} // namespace app
