// The runner's script language: every bad line is refused before anything runs, with its line
// and what was expected; and each command reaches the app as the input a person would give.
#include "frontend/headless/HeadlessAudio.h"
#include "frontend/headless/Script.h"
#include "frontend/headless/ScriptRunner.h"

#include "runtime/ClassRegistry.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "runtime/SceneLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// One row pairs a line the parser must refuse with the words its message must hold. The words are
// looked for anywhere in the message, so a row can stop in the middle of it, as "jump 3" does
// after the first two known commands.
struct BadLine {
    const char* line;
    const char* expected; // a fragment of the message after "test.script:2: "
};

// A number is refused in two ways. Text that is no whole number, or one below the smallest, is
// told only the lower limit (">= 0"), while one past the largest is told both ends. For wait the
// largest is 9223372036854775, the greatest 64-bit value divided by 1000, which leaves room to
// turn milliseconds into microseconds. A target that starts with a number is taken as a point, so
// "click 5" lacks its y coordinate, while "drag 1 a" has a clip name as its start and lacks its
// end.
const BadLine badLines[] = {
    {"jump 3", "unknown command \"jump\" (known: wait, frames"},
    {"wait", "wait needs the milliseconds (usage: wait MS)"},
    {"wait -5", "the milliseconds must be a whole number >= 0, not \"-5\""},
    {"wait 1.5", "must be a whole number >= 0, not \"1.5\""},
    {"wait 10 20", "unexpected \"20\" at the end of the line"},
    {"frames x", "the number of frames must be a whole number"},
    {"down 1", "down needs a target (X Y or a clip name)"},
    {"down one 10 10", "a finger number must be a whole number"},
    {"move 1 10", "move needs the y coordinate"},
    {"up 1 10 ten", "the y coordinate must be a number, not \"ten\""},
    {"tap", "tap needs a target"},
    {"click 5", "click needs the y coordinate"},
    {"drag 1 a", "drag needs where the drag ends"},
    {"drag 1 a b 0", "the number of steps must be a whole number >= 1, not \"0\""},
    {"drag 1 a 10 20 3 4", "unexpected \"4\""},
    {"back now", "back: unexpected \"now\""},
    {"accel 1 2", "accel needs Z (in g)"},
    {"accel 1 2 z", "Z (in g) must be a number, not \"z\""},
    {"lang", "lang needs a language code"},
    {"print 10", "print needs the y coordinate"},
    {"screenshot", "screenshot needs a file name"},
    // Past the largest value, the message gives the whole range.
    {"wait 9223372036854776",
     "the milliseconds must be a whole number from 0 to 9223372036854775, not "
     "\"9223372036854776\""},
    {"frames 9223372036854775808",
     "the number of frames must be a whole number from 0 to 9223372036854775807"},
    {"down 2147483648 1 1",
     "a finger number must be a whole number from -2147483648 to 2147483647, not \"2147483648\""},
    {"drag 1 a b 100001", "the number of steps must be a whole number from 1 to 100000, not"},
};

TEST(RunnerScript, EveryBadLineIsRefusedWithItsLineAndWhatWasExpected) {
    for (const BadLine& bad : badLines) {
        // A comment and a good command come first, so the bad line is the third of the text. The
        // number reported must therefore count the comment, although it gives no command.
        std::string text =
            std::string("# a comment, then a good line\nwait 10\n") + bad.line + "\nframes 1\n";
        try {
            headless::parseScriptText(text, "test.script");
            // A failure that does not return, so one accepted line does not hide the results of
            // the rows after it.
            ADD_FAILURE() << "\"" << bad.line << "\" was accepted";
        } catch (const headless::ScriptError& e) {
            std::string message = e.what();
            EXPECT_EQ(e.line(), 3) << bad.line;
            // Searching backwards from position 0 can match only at the very start, so this checks
            // a prefix: the message must open with the script's name and the line.
            EXPECT_EQ(message.rfind("test.script:3: ", 0), 0u) << message;
            EXPECT_NE(message.find(bad.expected), std::string::npos)
                << "for \"" << bad.line << "\" the message should hold \"" << bad.expected
                << "\" but is: " << message;
        }
    }
}

// Whole messages: a number says the whole range it may take, and what the line holds is shown
// escaped and cut, whatever bytes it has.
TEST(RunnerScript, ARefusedLineIsEchoedEscapedAndCutAndANumberGetsItsWholeRange) {
    using namespace std::string_literals;
    // This hint is expected where the text is not plain digits, such as 1.5, 1e3 or +5. A number
    // written properly but out of range, such as -3 steps, gets the range without it.
    const std::string digits = ", in digits without +, point or exponent";
    const struct {
        // Held as a std::string because two of the lines contain a NUL, which would end a C
        // string. The s suffix on those literals keeps the bytes after it.
        std::string line;
        std::string message; // after "test.script:1: "
    } cases[] = {
        {"down 1.5 1 1",
         "down: a finger number must be a whole number >= -2147483648, not \"1.5\": "
         "a whole number from -2147483648 to 2147483647" +
             digits + " (usage: down FINGER TARGET)"},
        {"wait 1e3", "wait: the milliseconds must be a whole number >= 0, not \"1e3\": a whole "
                     "number from 0 to 9223372036854775" +
                         digits + " (usage: wait MS)"},
        {"wait +5", "wait: the milliseconds must be a whole number >= 0, not \"+5\": a whole "
                    "number from 0 to 9223372036854775" +
                        digits + " (usage: wait MS)"},
        {"frames -99999999999999999999",
         "frames: the number of frames must be a whole number >= 0, not "
         "\"-99999999999999999999\": a whole number from 0 to 9223372036854775807 (usage: "
         "frames N)"},
        {"drag 1 a b -3", "drag: the number of steps must be a whole number >= 1, not \"-3\": a "
                          "whole number from 1 to 100000 (usage: drag FINGER FROM TO [STEPS])"},
        {"wa\0it 5"s, "unknown command \"wa\\0it\" (known: wait, frames, down, move, up, tap, "
                      "click, drag, back, deactivate, accel, lang, print, screenshot)"},
        {"accel 1 2 \x1b[2J", "accel: Z (in g) must be a number, not \"\\x1b[2J\" (usage: accel X "
                              "Y Z)"},
        {"lang fr\x1b[2J", "lang: the language code must be ASCII letters, digits and signs (en, "
                           "zh-CN), not \"fr\\x1b[2J\" (usage: lang CODE)"},
        {"screenshot a\0b.png"s,
         "screenshot: the file name \"a\\0b.png\" holds a NUL character (usage: screenshot "
         "FILE.png)"},
        {"back " + std::string(10'000'000, 'x'), "back: unexpected \"" + std::string(64, 'x') +
                                                     "...\" at the end of the line (usage: "
                                                     "back)"},
    };
    for (const auto& c : cases) {
        try {
            // The ten-million-byte argument of "back" must come out as its first 64 characters and
            // "...", so the length of a message does not grow with the length of the line.
            headless::parseScriptText(c.line + "\n", "test.script");
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const headless::ScriptError& e) {
            // The message is read as a C string, so a raw NUL echoed from the line would cut it
            // short here and fail the comparison. Only the escaped form, a backslash and a 0,
            // passes.
            EXPECT_EQ(e.what(), "test.script:1: " + c.message);
        }
    }
    EXPECT_STREQ(headless::ScriptError("odd\nname\x1b", 3, "what").what(),
                 "odd\\nname\\x1b:3: what")
        << "the script's own name is escaped too";
}

TEST(RunnerScript, CommentsAndBlankLinesAreSkippedAndTargetsToldApartByBeingNumeric) {
    headless::Script s = headless::parseScriptText("\n  # nothing\nwait 5 # half a frame\n"
                                                   "drag 2 -1.5 3e1 page.ball 4\n"
                                                   "tap bonusClip.go02\n\t\nprint a.b\n",
                                                   "s");
    using K = headless::ScriptCommand::Kind;
    // Fatal on a mismatch, because the checks below index the commands directly.
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_EQ(s.commands[0].kind, K::Wait);
    EXPECT_EQ(s.commands[0].count, 5);
    EXPECT_EQ(s.commands[0].line, 3);
    const auto& drag = s.commands[1];
    EXPECT_EQ(drag.kind, K::Drag);
    // The same field holds the milliseconds of a wait and the finger of a drag, so its meaning
    // depends on the command's kind. The moves of a drag have a field of their own, steps.
    EXPECT_EQ(drag.count, 2);
    EXPECT_TRUE(drag.target.isPoint);
    EXPECT_EQ(drag.target.x, -1.5);
    EXPECT_EQ(drag.target.y, 30);
    EXPECT_FALSE(drag.to.isPoint);
    EXPECT_EQ(drag.to.name, "page.ball");
    EXPECT_EQ(drag.steps, 4);
    EXPECT_EQ(s.commands[2].target.name, "bonusClip.go02");
    EXPECT_EQ(s.commands[3].line, 7);
}

TEST(RunnerScript, TheEndsOfEachRangeAreAccepted) {
    headless::Script s = headless::parseScriptText(
        "wait 9223372036854775\nframes 9223372036854775807\ndown 2147483647 1 1\n"
        "up -2147483648 1 1\ndrag 1 a b 100000\n",
        "s");
    ASSERT_EQ(s.commands.size(), 5u);
    // The division drops the remainder: 9223372036854775807 / 1000 is 9223372036854775, the number
    // written in the script.
    EXPECT_EQ(s.commands[0].count, std::numeric_limits<std::int64_t>::max() / 1000);
    EXPECT_EQ(s.commands[1].count, std::numeric_limits<std::int64_t>::max());
    // A finger number is limited to the range of an int, although the field that holds it also
    // takes the far larger count of frames.
    EXPECT_EQ(s.commands[2].count, std::numeric_limits<int>::max());
    EXPECT_EQ(s.commands[3].count, std::numeric_limits<int>::min());
    EXPECT_EQ(s.commands[4].steps, 100000);
}

// A root that writes every input it receives into one log, with the virtual time.
std::vector<std::string>& inputLog() {
    // The runtime makes the recorder from the class name in the scene, so the tests hold no
    // pointer to it and share this log instead. It outlives each runtime, so a run must empty it
    // before it starts.
    static std::vector<std::string> log;
    return log;
}

// Being the scene's root, it also hears the touches and clicks that land on its children: "tap a"
// is logged here with its place on the stage.
class InputRecorder : public rt::Clip {
protected:
    void construct() override {
        rt::Runtime::current().setTouchPointMode();
        for (auto type : {rt::EventType::TouchBegin, rt::EventType::TouchMove,
                          rt::EventType::TouchEnd, rt::EventType::TouchTap})
            subscribe(type, this, &InputRecorder::touch);
        for (auto type : {rt::EventType::MouseDown, rt::EventType::MouseUp, rt::EventType::Click})
            subscribe(type, this, &InputRecorder::pointer);
        // Keys are listened for on the application, not on the clip, since a key press has no
        // place on the stage.
        rt::Runtime::current().application().subscribe(rt::EventType::KeyDown, this,
                                                       &InputRecorder::key);
    }

private:
    void touch(rt::TouchEvent& e) {
        // Gives for example "TouchBegin 1 primary 20,20", and for a finger that is not primary
        // "TouchBegin 2 30,40".
        add(std::string(rt::eventTypeName(e.type)) + " " + std::to_string(e.touchPointID) +
            (e.isPrimaryTouchPoint ? " primary " : " ") + at(e.stageX, e.stageY));
    }
    void pointer(rt::PointerEvent& e) {
        // In touch point mode, which construct() turns on, the pointer's down and up are left out
        // of the log and only its Click is kept. Were the mode not in force, they would show up as
        // extra lines and the expected logs would no longer match.
        if (!rt::Runtime::current().touchPointMode() || e.type == rt::EventType::Click)
            add(std::string(rt::eventTypeName(e.type)) + " " + at(e.stageX, e.stageY));
    }
    void key(rt::KeyEvent& e) {
        add("KeyDown back=" + std::to_string(e.key == rt::Key::Back));
        // The default action of the back key ends the app, so it is held back here and the run
        // goes on after the key is logged.
        e.preventDefault();
    }
    static std::string at(double x, double y) {
        char text[64];
        // The %g format drops trailing zeros, so a centre at 20.0 is logged as "20" and the
        // expected lines can be written with plain numbers.
        std::snprintf(text, sizeof text, "%g,%g", x, y);
        return text;
    }
    static void add(const std::string& line) {
        inputLog().push_back(std::to_string(rt::Runtime::current().nowMs()) + " " + line);
    }
};

// 10 frames a second: frames at 100, 200, ... ms.
const char* recorderScene = R"({"format": 1, "stage": {"width": 200, "height": 200,
  "frameRate": 10}, "root": "rec",
  "symbols": {
    "rec": {"class": "runnerTestRecorder", "art": {"w": 200, "h": 200},
      "children": [
        {"name": "a", "symbol": "box", "x": 10, "y": 10},
        {"name": "b", "symbol": "holder", "x": 100, "y": 100},
        {"name": "twin", "symbol": "box", "x": 150, "y": 0},
        {"name": "other", "symbol": "holder", "x": 0, "y": 150}
      ]},
    "holder": {"children": [{"name": "twin", "symbol": "box", "x": 20, "y": 20}]},
    "box": {"art": {"w": 20, "h": 20}}
  }})";

struct ScriptRun {
    std::vector<std::string> log;
    std::vector<std::string> trace;
    // Empty when the script ran to its end, otherwise the message of the error that stopped it.
    std::string error;
};

class TraceLines : public rt::TraceSink {
public:
    std::vector<std::string> lines;
    // The view is copied into a string, so the kept line does not depend on the caller's buffer
    // after the call returns.
    void traceLine(std::int64_t timeMs, std::string_view line) override {
        lines.push_back(std::to_string(timeMs) + " " + std::string(line));
    }
    void debugLine(std::int64_t, std::string_view) override {}
};

// Plays a script against a new runtime at virtual time 0, so no clip, held finger or clock value
// carries over from an earlier run. A script error is returned in the result and not thrown,
// whether it came from parsing or from a command that failed while running.
ScriptRun runScript(const std::string& script) {
    rt::ClassRegistry::instance().add<InputRecorder>("runnerTestRecorder");
    inputLog().clear();
    // The options pass the audio and the trace to the runtime by pointer, so both are declared
    // before it and are destroyed after it.
    headless::HeadlessAudio audio(100);
    TraceLines trace;
    rt::RuntimeOptions options;
    options.audio = &audio;
    options.trace = &trace;
    rt::Runtime runtime(options);
    runtime.start(rt::parseScene(recorderScene, "recorder.json", "."));
    headless::VirtualClock clock;
    headless::ScriptRunner runner(runtime, clock);
    ScriptRun run;
    try {
        runner.run(headless::parseScriptText(script, "s"));
    } catch (const headless::ScriptError& e) {
        run.error = e.what();
    }
    // Copied after an error as well, so a test can see which commands took effect before the
    // script stopped.
    run.log = inputLog();
    run.trace = trace.lines;
    return run;
}

struct InputCase {
    const char* what;
    const char* script;
    std::vector<std::string> log;
};

// Each log line starts with the virtual time. A frame lasts 100 ms and its times are fixed, so a
// tap begun at 50 is lifted at 100, not at 150. A clip is aimed at by the centre of its art: a is
// at 10 and 20 wide, which gives 20,20, and b.twin is at 100 + 20, which gives 130,130. The drag
// covers 30,60 in 3 steps of 10,20 and lifts on the fourth frame.
const InputCase inputCases[] = {
    // The primary finger also presses the pointer, so its lift completes a click.
    {"a tap is a finger down and up one frame apart, on a finger of its own",
     "wait 50\ntap a",
     {"50 TouchBegin 1 primary 20,20", "100 TouchEnd 1 primary 20,20",
      "100 TouchTap 1 primary 20,20", "100 Click 20,20"}},
    {"a tap while finger 1 is held uses another finger, which is not primary",
     "down 1 5 5\ntap 30 40\nup 1 5 5",
     {"0 TouchBegin 1 primary 5,5", "0 TouchBegin 2 30,40", "100 TouchEnd 2 30,40",
      "100 TouchTap 2 30,40", "100 TouchEnd 1 primary 5,5", "100 TouchTap 1 primary 5,5",
      "100 Click 5,5"}},
    {"a click is the pointer alone, pressed and released one frame apart",
     "click b.twin",
     {"100 Click 130,130"}},
    {"a drag moves once a frame, evenly, the last move at its end, then lifts a frame later",
     "drag 7 0 0 30 60 3",
     {"0 TouchBegin 7 primary 0,0", "100 TouchMove 7 primary 10,20",
      "200 TouchMove 7 primary 20,40", "300 TouchMove 7 primary 30,60",
      "400 TouchEnd 7 primary 30,60", "400 TouchTap 7 primary 30,60", "400 Click 30,60"}},
    {"down, move and up aim at the centre of a clip by name or by path suffix",
     "down 3 a\nmove 3 other.twin\nframes 2\nup 3 b.twin",
     {"0 TouchBegin 3 primary 20,20", "0 TouchMove 3 primary 30,180",
      "200 TouchEnd 3 primary 130,130", "200 TouchTap 3 primary 130,130", "200 Click 130,130"}},
    {"the back key reaches the app's key handlers", "wait 250\nback", {"250 KeyDown back=1"}},
};

TEST(RunnerScript, CommandsReachTheAppAsTouchesClicksAndKeysAtTheirTimes) {
    for (const InputCase& c : inputCases) {
        ScriptRun run = runScript(c.script);
        EXPECT_EQ(run.error, "") << c.what;
        EXPECT_EQ(run.log, c.log) << c.what;
    }
}

TEST(RunnerScript, ATargetThatIsMissingOrAmbiguousStopsTheScriptNamingItAndTheLine) {
    ScriptRun missing = runScript("tap a\nwait 10\ntap nothere\ntap a");
    EXPECT_EQ(missing.error, "s:3: no clip \"nothere\" is on the stage");
    EXPECT_EQ(missing.log.size(), 4u) << "the commands before the bad one ran, none after";

    // A name matches at any depth, and the twin directly under the root is not preferred to the
    // two inside holders. The script has to use a longer path, such as b.twin, to pick one.
    ScriptRun ambiguous = runScript("print twin");
    EXPECT_NE(ambiguous.error.find("s:1: \"twin\" names 3 clips on the stage (rec.b.twin, "
                                   "rec.twin, rec.other.twin)"),
              std::string::npos)
        << ambiguous.error;
}

TEST(RunnerScript, ATargetThatIsNotThereIsEchoedEscapedAndCut) {
    using namespace std::string_literals;
    // The parser accepts any bytes as a clip name here. The refusal comes from the lookup on the
    // stage, which must escape and cut the name as the parser's own messages do.
    EXPECT_EQ(runScript("tap \0a\x1b[2J"s).error, "s:1: no clip \"\\0a\\x1b[2J\" is on the stage");
    EXPECT_EQ(runScript("print " + std::string(10'000'000, 'n')).error,
              "s:1: no clip \"" + std::string(64, 'n') + "...\" is on the stage");
}

TEST(RunnerScript, PrintAtAPointTellsTheTopmostClipDrawnThere) {
    // Point 15,15 lies in a, which covers 10 to 30 on both axes. At 190,190 there is only the
    // root's own art, and 500,500 is outside the 200 by 200 stage, so nothing is drawn there and
    // the script stops. Printing takes no virtual time, so both lines carry time 0.
    ScriptRun run = runScript("print 15 15\nprint 190 190\nprint 500 500");
    EXPECT_EQ(run.trace, (std::vector<std::string>{
                             "0 clip rec.a frame=1 label=- shown=1 x=10 y=10 sx=1 sy=1 alpha=1",
                             "0 clip rec frame=1 label=- shown=1 x=0 y=0 sx=1 sy=1 alpha=1"}));
    EXPECT_EQ(run.error, "s:3: no clip is drawn at 500 500");
}

TEST(HeadlessAudio, PlaybacksLastTheirLengthFromTheStartOffsetForEveryLoop) {
    headless::HeadlessAudio audio(1000);
    int h = audio.load("/no/such/file.mp3");
    ASSERT_GE(h, 0) << "with one length for all, a missing file still plays";
    EXPECT_EQ(audio.load("/no/such/file.mp3"), h) << "a file is one handle";
    struct {
        double startMs;
        int loops;
        // The time is (length - start) * (loops + 1), because each repeat begins at the start
        // offset again. With a length of 1000 ms, a start of 400 and one loop give 600 * 2 = 1200
        // ms. A start past the end gives 0, and a negative one counts as 0.
        std::int64_t endsAfterUs;
    } cases[] = {{0, 0, 1000000},   {250, 0, 750000}, {0, 2, 3000000},
                 {400, 1, 1200000}, {5000, 0, 0},     {-10, 0, 1000000}};
    // Starting from 0 also requires the first id to be positive, which keeps it apart from the -1
    // of a failed play.
    int lastPlayback = 0;
    for (const auto& c : cases) {
        rt::PlayResult r = audio.play(h, c.startMs, c.loops, 1);
        EXPECT_GT(r.playback, lastPlayback) << "each playback has a new id";
        lastPlayback = r.playback;
        ASSERT_TRUE(r.endsAfterUs.has_value());
        EXPECT_EQ(*r.endsAfterUs, c.endsAfterUs)
            << "start " << c.startMs << " ms, " << c.loops << " loops";
    }
}

TEST(HeadlessAudio, APlaybackLongerThanTheClockCanCountNeverEnds) {
    // The app loops its background layers as often as an int allows; with a long --sound-ms
    // their length is beyond the microsecond clock.
    headless::HeadlessAudio audio(std::numeric_limits<int>::max());
    int h = audio.load("layer.mp3");
    // The length is 2147483647 ms played 2147483648 times, about 4.6e18 ms. That still fits 64
    // bits, but times 1000 for microseconds it does not, so the result must have no end time
    // rather than a wrapped one.
    rt::PlayResult r = audio.play(h, 0, std::numeric_limits<int>::max(), 1);
    EXPECT_GE(r.playback, 0);
    EXPECT_FALSE(r.endsAfterUs.has_value())
        << "the length overflowed into " << r.endsAfterUs.value_or(0) << " us";
}

TEST(HeadlessAudio, WithoutOneLengthAnUnreadableFileGivesNoHandle) {
    headless::HeadlessAudio audio;
    // Without a fixed length the audio depends on the file itself, so a missing file gives -1.
    // Playing that handle gives -1 again, so a caller may pass a failed load on without checking
    // it.
    EXPECT_EQ(audio.load("/no/such/file.mp3"), -1);
    EXPECT_EQ(audio.play(-1, 0, 0, 1).playback, -1);
}

} // namespace
