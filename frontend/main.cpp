// The app binary: the headless runner with --headless, else the window.
#include "frontend/Options.h"
#include "frontend/common/Failure.h"
#include "frontend/headless/DemoClasses.h"
#include "frontend/headless/HeadlessRunner.h"
#include "runtime/FilesRead.h"

#ifdef PB_HAVE_APP
#include "app/PictureBook.h"
#endif
#ifdef PB_HAVE_WINDOW
#include "frontend/sdl/Window.h"
#endif

#include <csignal>
#include <cstdio>

namespace {

// The app's classes and statics as at launch; the demo's class is always there for --scene.
void prepareApp() {
    headless::registerDemoClasses();
#ifdef PB_HAVE_APP
    app::registerClasses();
    app::resetStatics();
#endif
}

// Statics may hold clips and sounds of the run; they go before the process ends.
void releaseApp() {
#ifdef PB_HAVE_APP
    app::resetStatics();
#endif
}

// The app's scenes that a run reads only when they are asked for are inputs from the start: a
// trace file opened before must not empty them.
void noteLaterInputs(const frontend::Options& options) {
#ifdef PB_HAVE_APP
    for (const std::string& scene : app::laterScenes())
        rt::noteFileToRead(options.assetsDir / scene);
#else
    (void)options;
#endif
}

std::filesystem::path sceneOf(const frontend::Options& options) {
    if (options.scene)
        return *options.scene;
#ifdef PB_HAVE_APP
    return options.assetsDir / app::mainScene;
#else
    return options.assetsDir / headless::demoScene;
#endif
}

int run(int argc, char** argv) {
    auto options = frontend::parseOptions(argc, argv, PB_ASSETS_DIR);
    if (!options)
        return headless::exitBadInput;
    if (options->help) {
        std::fputs(frontend::usageText(), stdout);
        return 0;
    }
    prepareApp();
    noteLaterInputs(*options);
    int code = headless::exitCannotRun;
    if (options->headless) {
        code = headless::runHeadless(*options, sceneOf(*options));
    } else {
#ifdef PB_HAVE_WINDOW
        code = frontend::runWindow(*options, sceneOf(*options));
#else
        std::fprintf(stderr, "picturebook: the window is not built into this program; "
                             "use --headless\n");
#endif
    }
    releaseApp();
    return code;
}

} // namespace

int main(int argc, char** argv) {
    frontend::keepMemoryReserve();
    // A file size limit makes a write fail (EFBIG), told as any failed write is, instead of
    // ending the process unseen.
    std::signal(SIGXFSZ, SIG_IGN);
    // Standard output whose reader has gone (`| head -1`) ends the run at once and quietly, as
    // it ends command-line tools, whatever the parent left the signal at.
    std::signal(SIGPIPE, SIG_DFL);
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        // The runners tell their own failures; this is what escaped them (the options, the app's
        // set-up).
        std::fprintf(stderr, "picturebook: the app failed: %s\n",
                     frontend::describeFailure(e).c_str());
    } catch (...) {
        std::fprintf(stderr, "picturebook: the app failed: an unknown error\n");
    }
    return headless::exitCannotRun;
}
