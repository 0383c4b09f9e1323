// The real window under a virtual X server: the mouse, moved and clicked through the X server,
// presses the menu's first story button after the logo, and the trace file shows the story
// opening. Needs xvfb-run and xdotool (the README's set-up installs them).
#include "runtime/Runtime.h"
#include "tests/support/QuietAudio.h"
#include "tests/support/ReadFile.h"

#if __has_include("app/PictureBook.h")
#include "app/PictureBook.h"
#define PB_TEST_HAVE_APP 1
#endif

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

using testsupport::QuietAudio;
using testsupport::readFile;

const rt::DisplayObject* findByName(const rt::DisplayObject& o, const std::string& name) {
    if (o.name() == name)
        return &o;
    for (const auto& c : o.children())
        if (auto* found = findByName(*c, name))
            return found;
    return nullptr;
}

#ifdef PB_TEST_HAVE_APP
// Where the first story button stands on the menu, in stage coordinates (the window shows the
// stage at its own size on a screen of that size, so these are window coordinates too).
std::optional<rt::Point> firstStoryButton() {
    app::registerClasses();
    app::resetStatics();
    QuietAudio audio;
    rt::RuntimeOptions options;
    options.audio = &audio;
    options.assetsDir = PB_ASSETS_DIR;
    std::optional<rt::Point> centre;
    {
        rt::Runtime runtime(options);
        runtime.start(std::filesystem::path(PB_ASSETS_DIR) / app::mainScene);
        for (int i = 0; i < 600 && runtime.root().currentLabel() != "mainMenu"; ++i)
            runtime.advanceTo(runtime.nextFrameUs());
        if (auto* button = findByName(runtime.root(), "Histoire001"))
            if (auto box = button->bounds())
                centre = rt::Point{box->x + box->width / 2, box->y + box->height / 2};
    }
    app::resetStatics();
    return centre;
}
#endif

TEST(WindowXvfb, MouseClickOnTheFirstStoryButtonOpensTheStory) {
    const char* binary = std::getenv("PB_BINARY");
#ifdef PB_BINARY_PATH
    if (!binary || !*binary)
        binary = PB_BINARY_PATH;
#endif
    if (!binary || !*binary)
        GTEST_SKIP() << "no picturebook binary: set PB_BINARY to it";
    if (!onPath("xvfb-run") || !onPath("xdotool"))
        GTEST_SKIP() << "xvfb-run or xdotool is not installed; install xvfb, xauth and xdotool "
                        "to run the window under a virtual X server";
#ifndef PB_TEST_HAVE_APP
    GTEST_SKIP() << "the app is not built: no menu to click";
#else
    auto target = firstStoryButton();
    ASSERT_TRUE(target) << "the menu has no first story button (Histoire001) to click";

    auto dir =
        std::filesystem::temp_directory_path() / ("pb-window-xvfb-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto trace = dir / "trace.txt", log = dir / "log.txt", status = dir / "status.txt";
    auto script = dir / "session.sh";
    int x = static_cast<int>(std::lround(target->x)), y = static_cast<int>(std::lround(target->y));
    // D-Bus, which SDL starts on X, keeps a buffer until exit; leak checks (ASan builds) pass
    // over it and still look at everything else.
    auto suppressions = dir / "lsan.supp";
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    // Every wait is bounded, so that a broken app fails the test instead of hanging it. The
    // tests' environment asks SDL for its dummy video driver; this window must be a real X one.
    std::ofstream(script) << "set -u\n"
                          << "unset SDL_VIDEODRIVER\n"
                          << "export LSAN_OPTIONS=suppressions='" << suppressions.string()
                          << "' SDL_AUDIODRIVER=dummy\n"
                          << "'" << binary << "' --lang en --trace '" << trace.string() << "' &\n"
                          << "app=$!\n"
                          << "win=$(timeout 30 xdotool search --sync --name 'Picture Book' | "
                             "head -n 1)\n"
                          << "echo \"window $win\"\n"
                          << "for i in $(seq 300); do grep -q mainMenu '" << trace.string()
                          << "' && break; sleep 0.1; done\n"
                          << "xdotool mousemove --window \"$win\" " << x << " " << y
                          << " mousedown 1\n"
                          << "sleep 0.2\n"
                          << "xdotool mouseup 1\n"
                          << "for i in $(seq 100); do grep -q -e debutChapitre -e 'rootClip 21' '"
                          << trace.string() << "' && break; sleep 0.1; done\n"
                          << "kill -TERM $app\n"
                          << "wait $app\n"
                          << "echo $? > '" << status.string() << "'\n";
    std::string command = "xvfb-run -a -s '-screen 0 1280x800x24' sh '" + script.string() +
                          "' > '" + log.string() + "' 2>&1";
    int rc = std::system(command.c_str());
    std::string traceText = readFile(trace), logText = readFile(log);
    EXPECT_EQ(rc, 0) << "xvfb-run failed; its output:\n" << logText;
    EXPECT_NE(traceText.find("mainMenu"), std::string::npos)
        << "the window never reached the menu; trace:\n"
        << traceText << "\noutput:\n"
        << logText;
    bool opened = traceText.find("debutChapitre") != std::string::npos ||
                  traceText.find("rootClip 21") != std::string::npos;
    EXPECT_TRUE(opened) << "the click at " << x << "," << y
                        << " did not open story 1 (no story sound, no story frame); trace:\n"
                        << traceText << "\noutput:\n"
                        << logText;
    EXPECT_EQ(traceText.find("stopall"), std::string::npos)
        << "the app was told it went to the background (it stopped every sound) though the "
           "window only opened and was clicked; trace:\n"
        << traceText;
    EXPECT_EQ(readFile(status), "0\n") << "the app did not end cleanly when told to; output:\n"
                                       << logText;
    std::filesystem::remove_all(dir);
#endif
}

} // namespace
