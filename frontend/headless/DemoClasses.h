// A small demo scene's class, so that the runner has something to drive without the app:
// a traced root, a bell to tap that rings, a ball to drag or tilt, a door to click, a timer.
#pragma once

#include <string>

namespace headless {

// Binds "demoRoot" (idempotent).
void registerDemoClasses();
// The demo scene, relative to the assets folder.
inline const std::string demoScene = "demo/demo.json";

} // namespace headless
