// Entry of the windowed app: runs a WindowApp and turns its failures into messages.
#include "Window.h"

#include "WindowApp.h"
#include "runtime/SceneLoader.h"

#if __has_include("app/PictureBook.h")
#include "app/PictureBook.h"
#endif

#include <cstdio>

namespace frontend {

int runWindow(const Options& options) {
#if __has_include("app/PictureBook.h")
    return runWindow(options, options.assetsDir / app::mainScene);
#else
    return runWindow(options, options.assetsDir / "main.json");
#endif
}

int runWindow(const Options& options, const std::filesystem::path& sceneFile) {
    try {
        WindowConfig config;
        config.options = options;
        config.sceneFile = sceneFile;
        WindowApp app(std::move(config));
        return app.run();
    } catch (const rt::SceneError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picturebook: %s\n", e.what());
    }
    return 1;
}

} // namespace frontend
