// Entry of the windowed app: runs a WindowApp and turns its failures into messages.
#include "Window.h"

#include "WindowApp.h"
#include "frontend/common/Failure.h"
#include "frontend/headless/Script.h"
#include "runtime/EchoText.h"
#include "runtime/SceneLoader.h"

#if __has_include("app/PictureBook.h")
#include "app/PictureBook.h"
#endif

#include <cstdio>
#include <iostream>
#include <new>
#include <optional>

namespace frontend {

int runWindow(const Options& options) {
#if __has_include("app/PictureBook.h")
    return runWindow(options, options.assetsDir / app::mainScene);
#else
    return runWindow(options, options.assetsDir / "main.json");
#endif
}

namespace {

// Exit codes, as the headless runner gives them.
constexpr int exitCannotRun = 1; // a broken scene file, no window, or the app failed
constexpr int exitBadInput = 2;  // a bad script line

// The whole script is read before the app starts, so that a bad line fails first.
std::optional<headless::Script> readScript(const Options& options) {
    if (!options.script)
        return std::nullopt;
    return headless::readScript(*options.script, std::cin, "-");
}

} // namespace

int runWindow(const Options& options, const std::filesystem::path& sceneFile) {
    WindowConfig config;
    config.options = options;
    config.sceneFile = sceneFile;
    try {
        config.script = readScript(options);
    } catch (const headless::ScriptError& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return exitBadInput;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picturebook: cannot read the script %s: %s\n",
                     rt::echo(*options.script, rt::echoPathLimit).c_str(),
                     describeFailure(e).c_str());
        return exitCannotRun;
    }
    try {
        WindowApp app(std::move(config));
        return app.run();
    } catch (const headless::ScriptError& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return exitBadInput;
    } catch (const rt::SceneError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "picturebook: the app failed: out of memory\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picturebook: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "picturebook: the app failed: an unknown error\n");
    }
    return exitCannotRun;
}

} // namespace frontend
