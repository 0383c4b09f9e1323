// How a run ends when it cannot go on: out of memory in each way in (the script, the scene, the
// quit dialog's scene, the loop that runs them) gives one line naming what failed and exit
// code 1, never std::terminate; a file size limit fails the write (exit 1 for the trace, 2 for
// a screenshot, nothing left beside it) instead of killing the run; and standard output whose
// reader has gone ends the run at once and quietly, by SIGPIPE, as it ends command-line tools.
#include "RunnerBinary.h"

#include "frontend/headless/Script.h"

#include <csignal>
#include <fstream>

namespace {

using namespace runnertest;
using testsupport::readFile;

// Some 5.5 MB of empty symbols: read whole, far more than the limit below.
std::string bigScene() {
    std::string text = "{\"format\": 1, \"root\": \"s0\", \"symbols\": {";
    for (int i = 0; i < 400'000; ++i)
        text += (i ? ",\"s" : "\"s") + std::to_string(i) + "\": {}";
    return text + "}}\n";
}

class Endings : public RunnerBinaryFixture {
protected:
    Result runShell(const std::string& shell, const std::vector<std::string>& args,
                    const std::string& input = "") {
        return run(args, input, shell);
    }
};

TEST_F(Endings, OutOfMemoryInEachWayInEndsWithOneLineNamingItAndExitOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
    // The app's own assets, with a quit dialog's scene that cannot fit.
    const fs::path assets = dir / "assets";
    fs::copy(PB_ASSETS_DIR, assets, fs::copy_options::recursive);
    write("assets/quit-30fps.json", bigScene());
    const fs::path scene = write("big.json", bigScene());
    std::string backs;
    while (backs.size() < headless::maxScriptBytes - 5) // the command that costs the most a byte
        backs += "back\n";
    const fs::path script = write("backs.script", backs);
    const fs::path demo = demoScene;
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string input;
        std::string message;
    } cases[] = {
        {"the script",
         {"--scene", demo.string(), "--script", script.string()},
         "",
         "picturebook: cannot read the script " + script.string() + ": out of memory\n"},
        {"the scene",
         {"--scene", scene.string()},
         "",
         "picturebook: cannot load the scene " + scene.string() + ": out of memory\n"},
        {"the quit dialog's scene, in the run",
         {"--assets", assets.string(), "--sound-ms", "10", "--script", "-"},
         "wait 100\nback\nwait 100\n",
         "picturebook: the app failed: out of memory\n"},
    };
    for (bool window : {false, true}) {
        for (const auto& c : cases) {
            std::vector<std::string> args = c.args;
            if (!window)
                args.insert(args.begin(), "--headless");
            Result r = runShell("ulimit -v 250000; exec ", args, c.input);
            const std::string what = std::string(c.what) + (window ? " (window)" : "");
            EXPECT_EQ(r.code, 1) << what;
            EXPECT_EQ(r.err, c.message) << what;
        }
    }
}

TEST_F(Endings, AFileSizeLimitFailsTheWriteInsteadOfKillingTheRun) {
    std::string script;
    for (int i = 0; i < 40; ++i) // some 3 kB of trace lines
        script += "print ball\n";
    const fs::path trace = dir / "trace.txt";
    const fs::path shot = write("shot.png", "old picture");
    const struct {
        const char* what;
        bool window;
        std::vector<std::string> extra;
        std::string script;
        int code;
        std::string message;
    } cases[] = {
        {"headless, a trace file",
         false,
         {"--trace", trace.string()},
         script,
         1,
         "picturebook: cannot write the trace file " + trace.string() + ": File too large\n"},
        {"headless, standard output",
         false,
         {},
         script,
         1,
         "picturebook: cannot write the trace to standard output\n"},
        {"the window, a trace file",
         true,
         {"--trace", trace.string()},
         script,
         1,
         "picturebook: cannot write the trace file " + trace.string() + ": File too large\n"},
        {"headless, a screenshot",
         false,
         {},
         "screenshot " + shot.string() + "\n",
         2,
         "error: " + (dir / "s.script").string() + ":1: cannot write the screenshot " +
             shot.string() + ": File too large\n"},
        {"the window, a screenshot",
         true,
         {},
         "screenshot " + shot.string() + "\n",
         2,
         "error: " + (dir / "s.script").string() + ":1: cannot write the screenshot " +
             shot.string() + ": File too large\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--scene", demoScene.string(), "--script",
                                         write("s.script", c.script).string()};
        if (!c.window)
            args.insert(args.begin(), "--headless");
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        // The signal as the parent left it: the program itself must not die by it.
        Result r = runShell("trap - XFSZ; ulimit -f 1; exec ", args);
        EXPECT_EQ(r.code, c.code) << c.what;
        EXPECT_EQ(r.err, c.message) << c.what;
        EXPECT_EQ(readFile(shot), "old picture") << c.what;
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().rfind(".partial-", 0), std::string::npos)
                << c.what << ": " << entry.path() << " was left";
    }
}

TEST_F(Endings, StandardOutputWhoseReaderHasGoneEndsTheRunQuietlyBySigpipe) {
    std::string script;
    for (int i = 0; i < 10'000; ++i) // far more than a pipe holds
        script += "print ball\n";
    const fs::path file = write("s.script", script);
    const std::string command = quote(binary().string()) + " --headless --scene " +
                                quote(demoScene.string()) + " --script " + quote(file.string()) +
                                " 2> " + quote((dir / "err.txt").string());
    for (const char* parent : {"", "trap '' PIPE; "}) {
        const std::string cmd = std::string("(") + parent + command + "; echo $? > " +
                                quote((dir / "code.txt").string()) + ") | head -1 > " +
                                quote((dir / "first.txt").string());
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_EQ(readFile(dir / "code.txt"), std::to_string(128 + SIGPIPE) + "\n")
            << "parent: " << parent;
        EXPECT_EQ(readFile(dir / "err.txt"), "") << "parent: " << parent;
        EXPECT_EQ(readFile(dir / "first.txt").rfind("0 clip demo_root.ball ", 0), 0u)
            << readFile(dir / "first.txt");
    }
}

} // namespace
