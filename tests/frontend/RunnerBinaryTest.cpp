// The picturebook binary run headless on the demo scene: the whole trace of a script that uses
// every command, and the exit codes and messages of bad options, scripts and scenes.
#include "RunnerBinary.h"

#include <cstdint>
#include <sstream>

namespace {

using namespace runnertest;
using testsupport::readFile;

// GoogleTest names the suite after this class. Each test gets a temporary folder of its own as
// `dir`, and fails in SetUp if the binary is not found.
class RunnerBinary : public RunnerBinaryFixture {};

// The demo's frames are 100 ms apart and the trace's first column is in milliseconds. Two frames
// bring the clock to 200, the tap to 300, one more frame to 400 and the two-step drag to 700; the
// wait ends at 1000, the door click at 1100 and the second tap at 1200.
TEST_F(RunnerBinary, AScriptOfEveryCommandGivesItsExactTrace) {
    std::string shot = (dir / "shot.png").string();
    Result r = runDemo("# the demo runs at 10 frames a second\n"
                       "frames 2\n"
                       "tap bell\n"
                       "print ball\n"
                       "down 4 ball\n"
                       "move 4 100 100\n"
                       "frames 1\n"
                       "up 4 100 100\n"
                       "print ball\n"
                       "drag 5 ball 200 150 2\n"
                       "print ball\n"
                       "wait 300\n"
                       "click door\n"
                       "print open.label\n"
                       "accel 0.5 -0.25 1\n"
                       "print ball\n"
                       "lang fr\n"
                       "tap bell\n"
                       "deactivate\n"
                       "print spinner\n"
                       "screenshot " +
                           shot +
                           "\n"
                           "back\n"
                           "print ball\n",
                       {"--sound-ms", "250", "--debug"});
    EXPECT_EQ(r.code, 0) << r.err;
    // Sound 1 starts at 200 and, with --sound-ms 250, ends at 450, in the middle of the drag.
    // Sound 2 would end at 1350, but deactivating at 1200 stops it first, so it has no end line.
    // The accel command moves the ball from (200, 150) to (250, 125).
    EXPECT_EQ(r.out, "200 sound start 1 demo/bell-en.mp3\n"
                     "300 clip demo_root.ball frame=1 label=- shown=1 x=320 y=240 sx=1 sy=1 "
                     "alpha=1\n"
                     "400 clip demo_root.ball frame=1 label=- shown=1 x=100 y=100 sx=1 sy=1 "
                     "alpha=1\n"
                     "450 sound end 1\n"
                     "700 clip demo_root.ball frame=1 label=- shown=1 x=200 y=150 sx=1 sy=1 "
                     "alpha=1\n"
                     "1000 frame demo_root 2 timerDone\n"
                     "1100 frame demo_root 3 doorOpen\n"
                     "1100 clip demo_root.open.label frame=1 label=- shown=1 x=10 y=10 sx=1 "
                     "sy=1 alpha=1\n"
                     "1100 clip demo_root.ball frame=1 label=- shown=1 x=250 y=125 sx=1 sy=1 "
                     "alpha=1\n"
                     "1100 sound start 2 demo/bell-fr.mp3\n"
                     "1200 sound stopall\n"
                     "1200 clip demo_root.spinner frame=1 label=Loop shown=1 x=40 y=300 sx=1 "
                     "sy=1 alpha=1\n"
                     "1200 exit\n")
        << "after the exit line the runner reads no more commands";
    // The whole of stderr is compared: the bell that deactivate cut off must not report that it
    // ended.
    EXPECT_EQ(r.err, "450 debug the bell has ended\n") << "--debug sends debug lines to stderr";
    // The first four bytes of the PNG signature are enough here; the renderer's own tests decode
    // the pixels.
    EXPECT_EQ(readFile(shot).substr(0, 4), "\x89PNG") << "the screenshot is a PNG file";
}

TEST_F(RunnerBinary, DebugLinesAreShownOnlyWhenAskedFor) {
    // The sound ends well inside the wait, so the bell's debug line does come due in this run and
    // the empty stderr shows that it was held back.
    Result r = runDemo("tap bell\nwait 500\n", {"--sound-ms", "100"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "0 sound start 1 demo/bell-en.mp3\n100 sound end 1\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(RunnerBinary, AMissingSoundWithoutOneLengthForAllEndsAtOnce) {
    // The scene still comes from the demo folder, but assets are looked up in the empty test
    // folder, so the bell has no file. With no --sound-ms to stand in for its length, start and
    // end carry the same time.
    Result r = runDemo("wait 50\ntap bell\n", {"--assets", dir.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "50 sound start 1 demo/bell-en.mp3\n50 sound end 1\n");
}

TEST_F(RunnerBinary, TheWindowSaysWhatSoundDeviceItOpenedOnlyWithDebug) {
    // 512 frames at 44100 a second last 11.6 ms. The line names the dummy driver, so the run has
    // to be given that one for the test to pass.
    const std::string line = "audio: driver dummy, 44100 Hz, 512-frame buffers (11.6 ms)\n";
    // No --headless here: this is the windowed program. Both runs use the same arguments apart
    // from --debug, so the difference in stderr comes from that option.
    const std::vector<std::string> window = {"--scene", demoScene.string(), "--script",
                                             write("s.script", "wait 10\n").string()};
    Result quiet = run(window);
    EXPECT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("audio:"), std::string::npos) << quiet.err;
    std::vector<std::string> debug = window;
    debug.push_back("--debug");
    Result told = run(debug);
    EXPECT_EQ(told.code, 0) << told.err;
    EXPECT_NE(told.err.find(line), std::string::npos) << told.err;
}

// Lines of `text` that contain `part`.
std::vector<std::string> linesWith(const std::string& text, const std::string& part) {
    // An empty `part` is found in every line, so linesWith(text, "").size() counts the lines. A
    // newline at the very end adds no extra empty line, and an empty text gives none.
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos)
            found.push_back(line);
    return found;
}

// Whatever stands where the bell's sound should be, in the window as headless: the app goes
// on, each start ends at once, and stderr names the file once, with the reason, for two taps.
TEST_F(RunnerBinary, AnUnplayableSoundEndsAtOnceAndIsNamedOnceHeadlessAndInTheWindow) {
    // `make` puts something in the place of the bell's file, and `why` is a piece of the reason
    // stderr must give. The lambdas capture nothing, which is what lets them convert to a plain
    // function pointer.
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        const char* why;
    };
    const Case cases[] = {
        {"no file", [](const fs::path&) {}, "No such file"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "folder"},
        {"an empty file", [](const fs::path& f) { std::ofstream{f}; }, "empty"},
        {"text", [](const fs::path& f) { std::ofstream(f) << std::string(5000, 'x'); },
         "no MPEG audio"},
    };
    const std::string script = "wait 50\ntap bell\nwait 150\ntap bell\n";
    for (const Case& c : cases) {
        const fs::path assets = dir / "assets";
        // Starts each case from nothing: the second case leaves a folder at the bell's path, and
        // the third could not create its file there.
        fs::remove_all(assets);
        fs::create_directories(assets / "demo");
        const fs::path bell = assets / "demo" / "bell-en.mp3";
        c.make(bell);
        const std::string named = "audio: sound file '" + bell.string() + "' cannot be played: ";

        Result headless = runDemo(script, {"--assets", assets.string()});
        EXPECT_EQ(headless.code, 0) << c.name << ": " << headless.err;
        // The first tap starts at 50 and takes the clock to the frame at 100; the wait of 150 puts
        // the second at 250. Both starts are traced although neither can play.
        EXPECT_EQ(headless.out, "50 sound start 1 demo/bell-en.mp3\n50 sound end 1\n"
                                "250 sound start 2 demo/bell-en.mp3\n250 sound end 2\n")
            << c.name;
        // rfind with position 0 matches only at the very start, so this means "begins with".
        // Together with the count of one line it shows that the second tap added no further
        // message.
        EXPECT_EQ(headless.err.rfind(named, 0), 0u) << c.name << ": " << headless.err;
        EXPECT_EQ(linesWith(headless.err, "").size(), 1u) << c.name << ": " << headless.err;
        EXPECT_NE(headless.err.find(c.why), std::string::npos) << c.name << ": " << headless.err;

        const fs::path trace = dir / "window.trace";
        // The window run writes its trace to a file. Its times are compared with each other rather
        // than with fixed numbers as in the headless run.
        Result window = run({"--scene", demoScene.string(), "--assets", assets.string(), "--trace",
                             trace.string(), "--script", write("s.script", script).string()});
        EXPECT_EQ(window.code, 0) << c.name << ": the window app ended: " << window.err;
        EXPECT_EQ(linesWith(window.err, "").size(), 1u) << c.name << ": " << window.err;
        EXPECT_EQ(window.err.rfind(named, 0), 0u) << c.name << ": " << window.err;
        const std::string traced = readFile(trace);
        for (const char* id : {"1", "2"}) {
            // The space after the id keeps "1" from matching an id such as "10". An end line stops
            // right after the id, so there is no space to look for.
            const auto start = linesWith(traced, std::string(" sound start ") + id + " ");
            const auto end = linesWith(traced, std::string(" sound end ") + id);
            // These must be ASSERTs: the next check reads element 0, which does not exist if no
            // line was found.
            ASSERT_EQ(start.size(), 1u) << c.name << ": " << traced;
            ASSERT_EQ(end.size(), 1u) << c.name << ": " << traced;
            // The text before the first space is the time, compared as a string.
            EXPECT_EQ(start[0].substr(0, start[0].find(' ')), end[0].substr(0, end[0].find(' ')))
                << c.name << ": the start that cannot play must end at once: " << traced;
        }
    }
}

// Writes `samples` of silence as a 16-bit mono WAV at 44.1 kHz.
void writeSilentWav(const fs::path& file, int samples) {
    // WAV numbers are stored lowest byte first, whatever the machine's own order: 44100 is 0xAC44
    // and goes out as 44 AC 00 00. `bytes` picks the width of the field, 2 or 4.
    auto le = [](std::ofstream& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::ofstream out(file, std::ios::binary);
    // Two bytes a sample: 66150 samples make 132300 bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
    out << "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 for the format chunk with its
    // header, and 8 for the data chunk's header make 36, plus the samples.
    le(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    // Length of the format chunk's body, which is the six fields below: 2 + 2 + 4 + 4 + 2 + 2 =
    // 16. Changing a field's width means changing this too.
    le(out, 16, 4);
    le(out, 1, 2);         // PCM
    le(out, 1, 2);         // mono
    le(out, 44100, 4);     // samples a second
    le(out, 44100 * 2, 4); // bytes a second
    // Bytes in one sample across all channels, then bits in one sample. These and the byte rate
    // above must agree with each other.
    le(out, 2, 2);
    le(out, 16, 2);
    out << "data";
    le(out, dataBytes, 4);
    for (int i = 0; i < samples; ++i)
        le(out, 0, 2);
}

TEST_F(RunnerBinary, ASoundLastsItsFilesDecodedLength) {
    // The shell's `command -v` succeeds only if it finds the encoder, so a machine without it
    // skips the test instead of failing it.
    if (std::system("command -v lame > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "lame is not installed: no MP3 to measure";
    fs::create_directories(dir / "assets/demo");
    // 66150 samples are exactly 1.5 seconds. The file is closed when the function returns, so the
    // encoder reads it complete.
    writeSilentWav(dir / "bell.wav", 44100 * 3 / 2);
    std::string encode = "lame --quiet -b 64 " + quote((dir / "bell.wav").string()) + " " +
                         quote((dir / "assets/demo/bell-en.mp3").string());
    ASSERT_EQ(std::system(encode.c_str()), 0) << "lame could not encode the test sound";
    Result r = runDemo("wait 100\ntap bell\nwait 3000\n", {"--assets", (dir / "assets").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    // MP3 holds whole frames of 1152 samples and 66150 is not a multiple of that, so the encoder
    // pads the sound. The end at exactly 100 + 1500 ms means the padding must not count. The line
    // at 1000 is the demo's own timer.
    EXPECT_EQ(r.out, "100 sound start 1 demo/bell-en.mp3\n1000 frame demo_root 2 timerDone\n"
                     "1600 sound end 1\n")
        << "a sound of 1.5 s started at 100 ms ends at 1600 ms";
}

TEST_F(RunnerBinary, TheScriptCanComeFromStandardInput) {
    // "-" stands for standard input. The second argument of run() is saved to a file and
    // redirected into the program.
    Result r = run({"--headless", "--scene", demoScene.string(), "--script", "-"},
                   "wait 100\nprint bell\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "100 clip demo_root.bell frame=1 label=- shown=1 x=40 y=40 sx=1 sy=1 "
                     "alpha=1\n");
}

TEST_F(RunnerBinary, ABadScriptLineFailsBeforeAnythingRuns) {
    // The first two lines are valid and would trace a sound. Empty output therefore shows that the
    // whole script is parsed before its first command runs.
    Result r = runDemo("tap bell\nwait 100\nwiat 100\n", {"--sound-ms", "100"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "") << "no command ran";
    EXPECT_EQ(r.err.rfind("error: " + (dir / "s.script").string() +
                              ":3: unknown command "
                              "\"wiat\"",
                          0),
              0u)
        << r.err;
}

TEST_F(RunnerBinary, AMissingTargetStopsTheRunNamingTargetAndLine) {
    // Whether a clip is on the stage is known only while running, so unlike a misspelt command
    // this stops halfway: the first print has its output, and the one after the bad line has none.
    Result r = runDemo("wait 100\nprint bell\ntap ghost\nprint bell\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "100 clip demo_root.bell frame=1 label=- shown=1 x=40 y=40 sx=1 sy=1 "
                     "alpha=1\n");
    EXPECT_NE(r.err.find("s.script:3: no clip \"ghost\" is on the stage"), std::string::npos)
        << r.err;
}

TEST_F(RunnerBinary, BadOptionsAreNamedAndExitWithTwo) {
    // Each row is a full argument list and a part of the message it must cause. The message is
    // searched for, not compared whole, so text around it may change.
    struct {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"--headless", "--bogus"}, "unknown option \"--bogus\""},
        {{"--headless", "--seed", "x"}, "--seed needs a whole number >= 0, not \"x\""},
        {{"--headless", "--sound-ms", "-4"}, "--sound-ms needs a whole number"},
        {{"--headless", "--sound-ms"}, "--sound-ms needs a value"},
        {{"--headless", "--sound-ms", "9223372036854775"},
         "--sound-ms needs a whole number of milliseconds from 0 to 2147483647, not "
         "\"9223372036854775\""},
        {{"--headless", "--sound-ms=2147483648"},
         "--sound-ms needs a whole number of milliseconds from 0 to 2147483647"},
        {{"--headless", "--seed", "18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615, not"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "stray"}, "unexpected argument \"stray\""},
        {{"--headless", "--script", (dir / "absent.script").string()}, "cannot read the script"},
    };
    // The number cases go just past the limits: 2147483648 is 2^31 and 18446744073709551616 is
    // 2^64, while 9223372036854775 fits in 64 bits but not in the allowed range. stdout must stay
    // empty, so each fault is found before the scene traces anything.
    for (const auto& c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.expected;
        EXPECT_NE(r.err.find(c.expected), std::string::npos)
            << "stderr should hold \"" << c.expected << "\" but is: " << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(RunnerBinary, ABrokenSceneFileExitsWithOneNamingFileAndLine) {
    fs::path scene = write("broken.json", "{\"format\": 1, \"root\": \"r\",\n\"symbols\": {\"r\": "
                                          "{\n\"frames\": \"six\"}}}");
    Result r = run({"--headless", "--scene", scene.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(scene.string() + ":3: \"frames\" must be a whole number"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");
}

// A label that would forge trace lines never reaches the trace: the scene is refused at the
// label's line, in one line of standard error, and the trace is empty.
TEST_F(RunnerBinary, ALabelThatWouldForgeTraceLinesIsRefusedAtItsLine) {
    fs::path scene =
        write("forged.json", "{\"format\": 1, \"root\": \"r\",\n\"symbols\": {\"r\": "
                             "{\"traced\": true, \"frames\": 2,\n\"labels\": {\"go\\n0 "
                             "exit\\n0 sound start 99 forged.mp3\": 2}}}}");
    Result r = run({"--headless", "--scene", scene.string(), "--script",
                    write("s.script", "wait 100\n").string()});
    EXPECT_EQ(r.code, 1);
    // Compared whole: the label is quoted with its breaks escaped again, so the message itself
    // cannot spread over several lines.
    EXPECT_EQ(r.err, scene.string() +
                         ":3: the label \"go\\n0 exit\\n0 sound start 99 forged.mp3\" cannot be "
                         "told apart in the trace: it holds a control character (U+000A)\n");
    EXPECT_EQ(r.out, "");
}

// A scene whose clips would fill the memory, and one that names a file out of the assets
// folder, are refused when read: exit 1 with the file and line, no crash, no bytes of the file.
TEST_F(RunnerBinary, ScenesPastTheLoadersBoundsExitWithOneNamingFileAndLine) {
    // Each symbol holds two of the next, down to s29, which is empty. Symbol sN therefore builds
    // 2^(30 - N) - 1 clips: over a thousand million for s0, from a file of about thirty lines.
    std::string doubling = "{\"format\": 1, \"root\": \"s0\", \"symbols\": {";
    for (int i = 0; i < 30; ++i)
        doubling += (i ? "," : "") + std::string("\n\"s") + std::to_string(i) + "\": {" +
                    (i + 1 < 30 ? "\"children\": [{\"symbol\": \"s" + std::to_string(i + 1) +
                                      "\"}, {\"symbol\": \"s" + std::to_string(i + 1) + "\"}]"
                                : "") +
                    "}";
    fs::path big = write("doubling.json", doubling + "}}");
    Result r = run({"--headless", "--scene", big.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(big.string() + ":15: symbol \"s13\" would build more than 100000 clips"),
              std::string::npos)
        << r.err;

    fs::create_directories(dir / "assets");
    // The file really exists next to the assets folder, so the refusal must come from where it
    // lies and not from a failed open. Its text is a marker to look for in stderr below.
    write("secret.txt", "SECRET-BYTES-OF-ANOTHER-FILE");
    fs::path escaping = write("assets/main.json", "{\"format\": 1, \"root\": \"r\",\n"
                                                  "\"include\": [\"../secret.txt\"],\n"
                                                  "\"symbols\": {\"r\": {}}}");
    r = run({"--headless", "--assets", (dir / "assets").string(), "--scene", escaping.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(escaping.string() + ":2: the include \"../secret.txt\" leaves the "
                                             "assets folder"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("SECRET"), std::string::npos) << r.err;
}

// An unnamed object is "#N" in a path, N its index in its parent; named paths are as before.
TEST_F(RunnerBinary, PrintedPathsNameUnnamedObjectsByTheirIndex) {
    // The tiles are 40 wide at x = 0 and 50, so the points (10, 10) and (60, 10) hit the first and
    // the second. The unnamed page2 sits 100 lower, where (10, 110) hits its tile.
    fs::path scene = write("paths.json", R"({"format": 1, "root": "pathsRoot", "symbols": {
  "pathsRoot": {"children": [{"name": "page", "symbol": "page"}, {"symbol": "page2", "y": 100}]},
  "page": {"children": [{"symbol": "tile"}, {"symbol": "tile", "x": 50}]},
  "page2": {"children": [{"name": "fond", "symbol": "tile"}]},
  "tile": {"art": {"w": 40, "h": 40}}}})");
    fs::path script = write("paths.script", "print 10 10\nprint 60 10\nprint 10 110\n"
                                            "print fond\nprint page\n");
    Result r = run({"--headless", "--scene", scene.string(), "--script", script.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string at = " frame=1 label=- shown=1 ";
    // Asking for fond by point and by name gives the same path, with "#1" for its unnamed parent.
    // Positions are relative to the parent: fond prints y=0 although page2 is at 100.
    EXPECT_EQ(r.out, "0 clip pathsRoot.page.#0" + at + "x=0 y=0 sx=1 sy=1 alpha=1\n" +
                         "0 clip pathsRoot.page.#1" + at + "x=50 y=0 sx=1 sy=1 alpha=1\n" +
                         "0 clip pathsRoot.#1.fond" + at + "x=0 y=0 sx=1 sy=1 alpha=1\n" +
                         "0 clip pathsRoot.#1.fond" + at + "x=0 y=0 sx=1 sy=1 alpha=1\n" +
                         "0 clip pathsRoot.page" + at + "x=0 y=0 sx=1 sy=1 alpha=1\n");
}

TEST_F(RunnerBinary, TheLargestOptionValuesAreAccepted) {
    // Exactly the top of both ranges, 2^31 - 1 and 2^64 - 1; one more of either is refused in the
    // bad options test. The short wait only gives the program something to run.
    Result r = run({"--headless", "--scene", demoScene.string(), "--sound-ms", "2147483647",
                    "--seed", "18446744073709551615", "--script", "-"},
                   "wait 10\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(RunnerBinary, TheSameSeedAndScriptGiveTheSameTrace) {
    fs::path script = write("same.script", "wait 2500\n");
    std::vector<std::string> args = {"--headless", "--seed",       "7", "--sound-ms", "300",
                                     "--script",   script.string()};
    // Both runs write to the same output files, but each Result holds its text as strings read
    // before the next run starts.
    Result first = run(args);
    Result second = run(args);
    EXPECT_EQ(first.code, 0) << first.err;
    // Two empty traces would be equal as well, so the comparison below means something only if
    // there is output.
    EXPECT_FALSE(first.out.empty()) << "the app's start-up traces something";
    EXPECT_EQ(first.out, second.out);
}

} // namespace
