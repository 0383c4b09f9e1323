// Runtime::start from a scene file (kept apart so that programs built without the scene
// reader can still link the runtime).
#include "Runtime.h"
#include "SceneLoader.h"

namespace rt {

void Runtime::start(const std::filesystem::path& sceneFile) {
    start(loadScene(sceneFile, options_.assetsDir));
}

} // namespace rt
