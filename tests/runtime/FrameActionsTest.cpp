// Frame actions as a whole: entering a frame runs its goto at once, from inside the entry, so a
// loop of gotos would never end (the call stack overflowed) and a long chain nests as deep as it
// is long. Both are refused at load, at the line of the action named.
#include "runtime/Config.h"
#include "runtime/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// One symbol "r" of `frames` frames; its labels on line 3, its actions one a line from line 5.
std::string sceneWith(int frames, const std::string& labels, const std::string& actions) {
    return "{\"format\": 1, \"root\": \"r\", \"symbols\": {\"r\": {\n\"frames\": " +
           std::to_string(frames) + ",\n\"labels\": {" + labels + "},\n\"actions\": {\n" + actions +
           "}}}}";
}

// The message of reading `text`, or "" when it loads.
std::string errorOf(const std::string& text) {
    try {
        rt::parseScene(text, "actions.json", std::filesystem::temp_directory_path());
    } catch (const rt::SceneError& e) {
        return e.what();
    }
    return "";
}

// Actions "1" to "n-1", each going on to the next frame, one a line.
std::string chainOf(int n) {
    std::string actions;
    for (int f = 1; f < n; ++f)
        actions += std::string(f > 1 ? ",\n" : "") + "\"" + std::to_string(f) +
                   "\": {\"gotoAndPlay\": " + std::to_string(f + 1) + "}";
    return sceneWith(n, "", actions);
}

TEST(FrameActions, LoopsOfGotosAreRefusedAtTheActionThatStartsThem) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected; // "" when the scene loads
    };
    const Case cases[] = {
        {"two frames going to each other",
         sceneWith(2, "", "\"1\": {\"gotoAndPlay\": 2},\n\"2\": {\"gotoAndPlay\": 1}"),
         "actions.json:5: the frame actions of symbol \"r\" go round in a loop (1 -> 2 -> 1): "
         "entering one of these frames would never end"},
        {"a loop by label and gotoAndStop, reached from a frame outside it",
         sceneWith(3, "\"back\": 2",
                   "\"1\": {\"gotoAndPlay\": 2},\n\"2\": {\"gotoAndStop\": 3},\n"
                   "\"3\": {\"gotoAndPlay\": \"back\"}"),
         "actions.json:6: the frame actions of symbol \"r\" go round in a loop (2 -> 3 -> 2)"},
        {"a long loop, told briefly",
         sceneWith(20, "",
                   [] {
                       std::string a;
                       for (int f = 1; f <= 20; ++f)
                           a += std::string(f > 1 ? ",\n" : "") + "\"" + std::to_string(f) +
                                "\": {\"gotoAndPlay\": " + std::to_string(f % 20 + 1) + "}";
                       return a;
                   }()),
         "loop (1 -> 2 -> 3 -> 4 -> ... -> 18 -> 19 -> 20 -> 1)"},
        {"a goto to its own frame does nothing",
         sceneWith(2, "", "\"1\": {\"gotoAndPlay\": 1},\n\"2\": {\"gotoAndStop\": 2}"), ""},
        {"the book's loop: the last frame goes back to a frame without an action",
         sceneWith(5, "\"Loop\": 2", "\"1\": \"stop\",\n\"5\": {\"gotoAndPlay\": \"Loop\"}"), ""},
        {"a chain that ends at a stop",
         sceneWith(3, "",
                   "\"1\": {\"gotoAndPlay\": 2},\n\"2\": {\"gotoAndStop\": 3},\n"
                   "\"3\": \"stop\""),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message = errorOf(c.text);
        if (c.expected.empty())
            EXPECT_EQ(message, "");
        else
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// Entering frame 1 of a chain of n frames passes through all n; the limit is on that count.
TEST(FrameActions, AChainOfGotosMayLeadThroughAtMostTheLimitOfFrames) {
    constexpr int limit = rt::config::maxActionChain;
    EXPECT_EQ(errorOf(chainOf(limit)), "");
    EXPECT_EQ(errorOf(chainOf(limit + 1)),
              "actions.json:5: the frame actions of symbol \"r\" lead from frame 1 through more "
              "than " +
                  std::to_string(limit) + " frames at once");
    // Far past the limit the check itself must not recurse.
    EXPECT_NE(errorOf(chainOf(50000)).find("lead from frame 1 through more than"),
              std::string::npos);
}

} // namespace
