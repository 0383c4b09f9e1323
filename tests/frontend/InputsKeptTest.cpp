// No output of a run replaces what the run reads: a trace file or a screenshot that is the same
// file as the scene, an include, the script, the quit dialog's scene or a sound already read
// (by any name: a link, a hard link) is refused before anything is written, naming both, and
// every file stays as it was. A trace file that is standard output's file is written where
// standard output stands.
#include "RunnerBinary.h"

#include <map>
#include <sstream>

namespace {

using namespace runnertest;
using testsupport::readFile;

// Every file under `folder` (links as their targets' names) with what it holds.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (name == "out.txt" || name == "err.txt")
            continue;
        if (entry.is_symlink())
            found[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            found[name] = readFile(entry.path());
    }
    return found;
}

// Standard error without the lines about sound files that cannot be played (the test's sound
// file is no MP3).
std::string withoutAudioLines(const std::string& err) {
    std::istringstream in(err);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("audio: ", 0) != 0)
            kept += line + "\n";
    return kept;
}

struct Input {
    const char* what;
    const char* target; // the output's name, in the test's folder
    const char* input;  // the input's name as the run read it, in the test's folder ("" for stdin)
    bool readBeforeTheTrace; // a sound is read only once played: after the trace is opened
};

const Input inputs[] = {
    {"the main scene", "as/demo/demo.json", "as/demo/demo.json", true},
    {"a link to the main scene", "scene-link.json", "as/demo/demo.json", true},
    {"a hard link to the main scene", "hard.json", "as/demo/demo.json", true},
    {"an include", "as/demo/extra.json", "as/demo/extra.json", true},
    {"the script", "s.script", "s.script", true},
    {"the script on standard input", "stdin.txt", "", true},
    {"the quit dialog's scene", "as/quit-30fps.json", "as/quit-30fps.json", true},
    {"a sound file already read", "as/demo/bell-en.mp3", "as/demo/bell-en.mp3", false},
};

class InputsKept : public RunnerBinaryFixture {
protected:
    // An assets folder of its own: the demo with an include, its bell, a quit dialog's scene.
    void makeAssets() {
        fs::create_directories(dir / "as" / "demo");
        std::string demo = readFile(demoScene);
        demo.insert(demo.find('{') + 1, "\"include\": [\"extra.json\"],");
        write("as/demo/demo.json", demo);
        write("as/demo/extra.json", "{\"format\": 1, \"symbols\": {\"extraThing\": {}}}\n");
        write("as/demo/bell-en.mp3", "not really a sound\n");
        write("as/quit-30fps.json", "{\"format\": 1}\n");
        fs::create_symlink("as/demo/demo.json", dir / "scene-link.json");
        fs::create_hard_link(dir / "as" / "demo" / "demo.json", dir / "hard.json");
    }
    Result runWith(bool window, bool fromStdin, const std::string& script,
                   std::vector<std::string> extra) {
        const fs::path file = write("s.script", script);
        std::vector<std::string> args = {"--assets", (dir / "as").string(),
                                         "--scene",  (dir / "as/demo/demo.json").string(),
                                         "--script", fromStdin ? "-" : file.string()};
        if (!window)
            args.insert(args.begin(), "--headless");
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args, fromStdin ? script : "");
    }
};

TEST_F(InputsKept, ATraceFileThatIsAFileTheRunReadsIsRefusedAndLeftAsItIs) {
    for (bool window : {false, true}) {
        for (const Input& in : inputs) {
            if (!in.readBeforeTheTrace)
                continue;
            const std::string what = std::string(in.what) + (window ? " (window)" : "");
            fs::remove_all(dir);
            fs::create_directories(dir);
            makeAssets();
            const bool fromStdin = *in.input == '\0';
            const std::string script = "tap bell\nwait 100\n";
            write("s.script", script);
            write("stdin.txt", fromStdin ? script : "");
            const auto before = contents(dir);
            const fs::path target = dir / in.target;
            Result r = runWith(window, fromStdin, script, {"--trace", target.string()});
            EXPECT_EQ(r.code, 1) << what;
            EXPECT_EQ(withoutAudioLines(r.err),
                      "picturebook: cannot write the trace file " + target.string() +
                          ": it is the same file as " +
                          (fromStdin ? std::string("standard input") : (dir / in.input).string()) +
                          ", which this run reads\n")
                << what;
            EXPECT_EQ(contents(dir), before) << what << ": every file stays as it was";
        }
    }
}

TEST_F(InputsKept, AScreenshotOfAFileTheRunReadsIsRefusedAndLeftAsItIs) {
    for (bool window : {false, true}) {
        for (const Input& in : inputs) {
            const std::string what = std::string(in.what) + (window ? " (window)" : "");
            fs::remove_all(dir);
            fs::create_directories(dir);
            makeAssets();
            const bool fromStdin = *in.input == '\0';
            const fs::path target = dir / in.target;
            const std::string script = "tap bell\nwait 100\nscreenshot " + target.string() + "\n";
            write("s.script", script);
            write("stdin.txt", fromStdin ? script : "");
            const auto before = contents(dir);
            Result r = runWith(window, fromStdin, script, {});
            EXPECT_EQ(r.code, 2) << what;
            EXPECT_EQ(withoutAudioLines(r.err),
                      "error: " +
                          (fromStdin ? std::string(window ? "-" : "stdin")
                                     : (dir / "s.script").string()) +
                          ":3: cannot write the screenshot " + target.string() +
                          ": it is the same file as " +
                          (fromStdin ? std::string("standard input") : (dir / in.input).string()) +
                          ", which this run reads\n")
                << what;
            EXPECT_EQ(contents(dir), before) << what << ": every file stays as it was";
        }
    }
}

// `--trace /dev/stdout >> run.log`: the trace goes where standard output stands, appended as
// `>>` asked, also through a link to the file; `>` has emptied it already, once.
TEST_F(InputsKept, ATraceFileThatIsStandardOutputsFileIsWrittenWhereStandardOutputStands) {
    Result plain = runDemo("tap bell\nwait 1200\nprint ball\n", {"--sound-ms", "100"});
    ASSERT_EQ(plain.code, 0) << plain.err;
    ASSERT_NE(plain.out, "");
    const std::string script = write("t.script", "tap bell\nwait 1200\nprint ball\n").string();
    fs::create_symlink("run.log", dir / "log-link");
    const struct {
        const char* what;
        const char* redirect;
        const char* target;
        bool window;
        std::string expected; // run.log afterwards
    } cases[] = {
        {"appended", ">>", "/dev/stdout", false, "earlier run\n" + plain.out},
        {"appended through a link", ">>", "log-link", false, "earlier run\n" + plain.out},
        {"emptied by the shell", ">", "/dev/stdout", false, plain.out},
        // The window runs in real time: its trace begins as the headless one does.
        {"appended (window)", ">>", "/dev/stdout", true, "earlier run\n0 sound start 1"},
    };
    for (const auto& c : cases) {
        write("run.log", "earlier run\n");
        const std::string target = *c.target == '/' ? c.target : (dir / c.target).string();
        std::string cmd = quote(binary().string()) + (c.window ? "" : " --headless") + " --scene " +
                          quote(demoScene.string()) + " --sound-ms 100 --script " + quote(script) +
                          " --trace " + quote(target) + " < /dev/null " + c.redirect + " " +
                          quote((dir / "run.log").string()) + " 2> " +
                          quote((dir / "err.txt").string());
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << c.what << ": " << readFile(dir / "err.txt");
        const std::string log = readFile(dir / "run.log");
        EXPECT_EQ(c.window ? log.substr(0, c.expected.size()) : log, c.expected) << c.what;
    }
}

} // namespace
