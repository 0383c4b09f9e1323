// Whatever text a trace line's fields hold, the trace writes one line for it: the runtime's one
// trace writer escapes what would end or forge a line, and leaves every other line as it is.
#include "frontend/headless/HeadlessAudio.h"
#include "frontend/headless/Script.h"
#include "frontend/headless/ScriptRunner.h"
#include "frontend/headless/StreamTrace.h"

#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "runtime/Sound.h"
#include "tests/support/CleanLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using testsupport::isCleanLine;

// Texts that would break, forge or garble a line if written as they are.
const std::vector<std::string> hostileTexts = {
    "go\n0 exit\n0 sound start 99 forged.mp3",
    "go\r0 exit",
    "go\x1b[2J\x1b[1;1H0 exit",
    "go\u20280 exit",
    "go\u20290 exit",
    "go\u00850 exit",
    "go\0x"s,
    "go\x7f\x0b\x0c",
    "go\xff\xfe",
    "go\xe2\x80", // a sequence cut short
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A scene whose names and labels hold `text`, made in code: the loader would refuse it, and the
// trace must hold even for text that never passed the loader (the app's own names and paths).
rt::SceneData sceneWith(const std::string& text) {
    auto root = std::make_shared<rt::Symbol>();
    root->name = "r" + text;
    root->frameCount = 2;
    root->autoplay = false;
    root->traced = true;
    root->labels = {{text, 2}};
    rt::Placement child;
    child.name = "n" + text;
    child.symbol = "kid";
    child.lastFrame = 2;
    root->children.push_back(child);
    auto kid = std::make_shared<rt::Symbol>();
    kid->name = "kid";
    kid->labels = {{text, 1}};
    rt::ArtSpan art;
    art.box.rect = {0, 0, 10, 10};
    kid->art.push_back(art);
    rt::SceneData scene;
    scene.rootSymbol = root->name;
    scene.symbols = {{root->name, root}, {"kid", kid}};
    return scene;
}

// One run that traces a frame and its label, a print and a sound of `text`; the trace as written.
std::string traceOf(const std::string& text, std::string* debug = nullptr) {
    std::ostringstream out, err;
    headless::StreamTrace trace(out, &err);
    headless::HeadlessAudio audio(100);
    rt::RuntimeOptions options;
    options.audio = &audio;
    options.trace = &trace;
    options.debug = true;
    rt::Runtime runtime(options);
    runtime.start(sceneWith(text));
    runtime.root().gotoAndStop(text);
    rt::Sound::load("s" + text + ".mp3")->play();
    runtime.debug("debug " + text);
    headless::VirtualClock clock;
    headless::ScriptRunner(runtime, clock)
        .run(headless::parseScriptText("print 5 5\nwait 150", "s"));
    if (debug)
        *debug = err.str();
    return out.str();
}

TEST(TraceLines, EveryKindOfTextInATraceFieldGivesOneLine) {
    for (const std::string& text : hostileTexts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        std::string debug;
        const std::vector<std::string> lines = linesOf(traceOf(text, &debug));
        // The frame of the label, the sound's start, the print, the sound's end.
        ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
        EXPECT_EQ(lines[0].rfind("0 frame r", 0), 0u) << lines[0];
        EXPECT_EQ(lines[1].rfind("0 sound start 1 s", 0), 0u) << lines[1];
        EXPECT_EQ(lines[2].rfind("0 clip r", 0), 0u) << lines[2];
        EXPECT_NE(lines[2].find(" shown=1 x=0 y=0 sx=1 sy=1 alpha=1"), std::string::npos)
            << lines[2];
        EXPECT_EQ(lines[3], "100 sound end 1");
        for (const std::string& line : lines)
            EXPECT_TRUE(isCleanLine(line)) << ::testing::PrintToString(line);
        const std::vector<std::string> debugLines = linesOf(debug);
        ASSERT_EQ(debugLines.size(), 1u) << ::testing::PrintToString(debugLines);
        EXPECT_TRUE(isCleanLine(debugLines[0])) << ::testing::PrintToString(debugLines[0]);
    }
}

// The escape is the messages' one (\n, \r, \xHH for every byte of the rest); a field is never
// changed otherwise.
TEST(TraceLines, TheForgedLabelOfTheIssueIsWrittenEscapedOnItsLine) {
    const std::vector<std::string> lines = linesOf(traceOf(hostileTexts[0]));
    ASSERT_EQ(lines.size(), 4u);
    const std::string shown = "go\\n0 exit\\n0 sound start 99 forged.mp3";
    EXPECT_EQ(lines[0], "0 frame r" + shown + " 2 " + shown);
    EXPECT_EQ(lines[1], "0 sound start 1 s" + shown + ".mp3");
    EXPECT_EQ(lines[2], "0 clip r" + shown + ".n" + shown + " frame=1 label=" + shown +
                            " shown=1 x=0 y=0 sx=1 sy=1 alpha=1");
    EXPECT_EQ(linesOf(traceOf("a\u2028\x1b\xff"))[1],
              "0 sound start 1 sa\\xe2\\x80\\xa8\\x1b\\xff.mp3");
}

// Texts that end no line reach the trace byte for byte, backslashes and quotes included.
TEST(TraceLines, TextThatEndsNoLineIsWrittenAsItIs) {
    for (const std::string text : {"plain", "back\\slash", "qu\"ote", "no\u00ebl", "\u03a9\u4e2d",
                                   "tab\u00a0nbsp", "\u202eright", "x\\n"}) {
        const std::vector<std::string> lines = linesOf(traceOf(text));
        ASSERT_EQ(lines.size(), 4u) << text;
        EXPECT_EQ(lines[0], "0 frame r" + text + " 2 " + text);
        EXPECT_EQ(lines[1], "0 sound start 1 s" + text + ".mp3");
    }
}

} // namespace
