// Loader::load by path: finds the scene file under the assets folder and reads it.
#include "Loader.h"

#include "EchoText.h"
#include "Runtime.h"
#include "SceneLoader.h"

#include <filesystem>
#include <new>

namespace rt {

void Loader::load(const std::string& path) {
    Runtime& runtime = Runtime::current();
    std::filesystem::path file = runtime.resolveAsset(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        auto withExtension = runtime.resolveAsset(path + ".json");
        if (std::filesystem::is_regular_file(withExtension, ec))
            file = withExtension;
    }
    try {
        load(loadScene(file, runtime.assetsDir()));
    } catch (const std::bad_alloc&) {
        throw; // no fault of the file: the run cannot go on
    } catch (const std::exception& e) {
        // Never completes: the app goes on without the scene.
        runtime.debug("load " + echo(path, echoPathLimit) + " failed: " + e.what());
    }
}

} // namespace rt
