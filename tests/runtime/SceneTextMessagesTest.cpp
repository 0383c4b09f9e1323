// Hostile text in every place a scene file puts text gives one short message line: escaped
// (no terminal escape, no forged second line, nothing that is not UTF-8) and cut.
#include "runtime/SceneLoader.h"
#include "tests/support/CleanLine.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::isCleanLine;

// A message quotes each text cut to 64 characters (paths to 240), so a few of them fit here.
constexpr std::size_t mostMessage = 1000;

struct Hostile {
    const char* what;
    std::string text;
};

const std::vector<Hostile> hostileTexts = {
    {"a terminal escape", "k\x1b[2J\x1b]0;title\x07"},
    {"a line break that forges a line", "k\nmain.json:1: forged"},
    {"a carriage return", "k\rmain.json:1: forged"},
    {"a line separator", "k\u2028main.json:1: forged"},
    {"a next-line control", "k\u0085forged"},
    {"a 1 MB text", std::string(1 << 20, 'k')},
    {"bytes that are not UTF-8", "k\xff\xfe\xc0\x80"},
    // The reader's own message quotes the token it stopped in: one that mimics its wording.
    {"text that reads as the reader's message", "t'; expected \xff\x1b[2J'; expected '['"},
};

// `text` as a JSON string's content: control characters, quote and backslash escaped, the
// rest (separators, bytes that are not UTF-8) as they are, for the reader to take or refuse.
std::string escapedJson(const std::string& text) {
    std::string out;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", b);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

// A scene that puts `t` (written as JSON string content) in one place and is refused for it.
struct Place {
    const char* what;
    std::function<std::string(const std::string& t)> scene;
};

std::string mainScene(const std::string& symbols, const std::string& more = "") {
    return "{\"format\": 1, \"root\": \"r\"," + more + "\n\"symbols\": {" + symbols + "}}";
}

const std::vector<Place> places = {
    {"a symbol's name",
     [](const std::string& t) { return mainScene("\"r\": {},\n\"" + t + "\": {\"bogus\": 1}"); }},
    {"a key", [](const std::string& t) { return mainScene("\"r\": {\n\"" + t + "\": 1}"); }},
    {"a key given twice",
     [](const std::string& t) {
         return mainScene("\"r\": {\n\"" + t + "\": 1, \"" + t + "\": 2}");
     }},
    {"an instance name",
     [](const std::string& t) {
         return mainScene("\"r\": {\"children\": [\n{\"name\": \"" + t +
                          "\", \"symbol\": \"e\", \"frames\": [1, 5]}]},\n\"e\": {}");
     }},
    {"a label",
     [](const std::string& t) { return mainScene("\"r\": {\"labels\": {\n\"" + t + "\": 9}}"); }},
    {"a label an action names",
     [](const std::string& t) {
         return mainScene("\"r\": {\"frames\": 2, \"actions\": {\"2\": {\n\"gotoAndStop\": \"" + t +
                          "\"}}}");
     }},
    {"an action's frame",
     [](const std::string& t) {
         return mainScene("\"r\": {\"actions\": {\n\"" + t + "\": \"stop\"}}");
     }},
    {"an include's path",
     [](const std::string& t) {
         return mainScene("\"r\": {}", "\n\"include\": [\"" + t + "\"],");
     }},
    {"a class name",
     [](const std::string& t) { return mainScene("\"r\": {\n\"class\": \"" + t + "\"}"); }},
    {"a colour",
     [](const std::string& t) {
         return mainScene("\"r\": {\"art\": {\"w\": 1, \"h\": 1,\n\"color\": \"" + t + "\"}}");
     }},
    {"the root symbol",
     [](const std::string& t) {
         return "{\"format\": 1,\n\"root\": \"" + t + "\", \"symbols\": {\"r\": {}}}";
     }},
    {"a template's name",
     [](const std::string& t) { return mainScene("\"r\": {\"use\": [\n\"" + t + "\"]}"); }},
    {"a template parameter's name",
     [](const std::string& t) {
         return mainScene("\"r\": {\"use\": [\n\"t\"]},\n\"e\": {}",
                          "\n\"templates\": {\"t\": [{\"name\": \"n${" + t +
                              "}\", \"symbol\": \"e\"}]},");
     }},
    {"a template parameter's value",
     [](const std::string& t) {
         return mainScene("\"r\": {\"use\": [\n{\"template\": \"t\", \"with\": {\"P\": \"" + t +
                              "\"}}]},\n\"e\": {}",
                          "\n\"templates\": {\"t\": [{\"name\": \"n${P}\", \"symbol\": \"e\", "
                          "\"frames\": [1, 5]}]},");
     }},
    {"a template parameter's value naming a symbol",
     [](const std::string& t) {
         return mainScene("\"r\": {\"use\": [\n{\"template\": \"t\", \"with\": {\"P\": \"" + t +
                              "\"}}]}",
                          "\n\"templates\": {\"t\": [{\"symbol\": \"s${P}\"}]},");
     }},
};

struct Refusal {
    std::string message;
    bool refused = false;
};

Refusal refusalOf(const std::string& text, const fs::path& dir) {
    Refusal r;
    try {
        rt::parseScene(text, "main.json", dir, dir);
    } catch (const rt::SceneError& e) {
        r.message = e.what();
        r.refused = true;
    }
    return r;
}

void expectOneShortLine(const Refusal& r, const std::string& file) {
    ASSERT_TRUE(r.refused) << "the scene loaded";
    EXPECT_TRUE(isCleanLine(r.message)) << ::testing::PrintToString(r.message.substr(0, 400));
    EXPECT_LT(r.message.size(), mostMessage) << r.message.substr(0, 400);
    EXPECT_EQ(r.message.rfind(file + ":", 0), 0u) << r.message.substr(0, 400);
}

class SceneTextMessages : public ::testing::Test {
protected:
    testsupport::TestFolder folder{"pb-scene-text"};
    const fs::path dir = folder.path();
};

// Each text in each place, written with JSON escapes and (where the bytes allow) as they are:
// refused by the reader or by the loader's rules, the message is one short line either way.
TEST_F(SceneTextMessages, HostileTextInEveryPlaceGivesOneShortMessageLine) {
    for (const Place& place : places) {
        for (const Hostile& h : hostileTexts) {
            SCOPED_TRACE(std::string(place.what) + ", " + h.what);
            {
                SCOPED_TRACE("escaped");
                expectOneShortLine(refusalOf(place.scene(escapedJson(h.text)), dir), "main.json");
            }
            {
                SCOPED_TRACE("raw");
                expectOneShortLine(refusalOf(place.scene(h.text), dir), "main.json");
            }
        }
    }
}

// The message names what it refuses, escaped as the runner's messages do.
TEST_F(SceneTextMessages, AKeyHoldingAnEscapeAndALineBreakIsShownEscapedOnItsLine) {
    const Refusal r =
        refusalOf(mainScene("\"r\": {\n\"k\\u001b[2J\\nmain.json:1: forged\": 1}"), dir);
    EXPECT_EQ(r.message.rfind("main.json:3: unknown key \"k\\x1b[2J\\nmain.json:1: forged\" in "
                              "symbol \"r\" (expected one of: ",
                              0),
              0u)
        << r.message;
    const Refusal big =
        refusalOf(mainScene("\"r\": {\n\"" + std::string(1 << 20, 'k') + "\": 1}"), dir);
    EXPECT_EQ(
        big.message.rfind("main.json:3: unknown key \"" + std::string(64, 'k') + "...\" in", 0), 0u)
        << big.message.substr(0, 200);
}

// The FILE of `FILE:LINE: what` is outside text too: a file may be named anything.
TEST_F(SceneTextMessages, AFileNamedWithHostileTextIsShownEscapedAndCut) {
    const std::string broken =
        "{\"format\": 1, \"root\": \"p\",\n\"symbols\": {\"p\": {\"bogus\": 1}}}";
    std::vector<std::string> names;
    for (const Hostile& h : hostileTexts)
        names.push_back(h.text.substr(0, 200) + ".json");
    for (const std::string& name : names) {
        SCOPED_TRACE(::testing::PrintToString(name.substr(0, 40)));
        const fs::path main = dir / name;
        std::ofstream(main, std::ios::binary) << broken;
        Refusal r;
        try {
            rt::loadScene(main, dir);
        } catch (const rt::SceneError& e) {
            r.message = e.what();
            r.refused = true;
        }
        ASSERT_TRUE(r.refused);
        EXPECT_TRUE(isCleanLine(r.message)) << ::testing::PrintToString(r.message);
        EXPECT_LT(r.message.size(), mostMessage);
        EXPECT_NE(r.message.find(":2: unknown key \"bogus\""), std::string::npos) << r.message;

        // As an include (a scene's text is UTF-8: a name that is not cannot be written there).
        if (name.find('\xff') != std::string::npos) {
            fs::remove(main);
            continue;
        }
        const std::string quoted = escapedJson(name);
        r = refusalOf(mainScene("\"r\": {}", "\n\"include\": [\"" + quoted + "\"],"), dir);
        EXPECT_TRUE(isCleanLine(r.message)) << ::testing::PrintToString(r.message);
        EXPECT_LT(r.message.size(), mostMessage);
        EXPECT_NE(r.message.find(":2: unknown key \"bogus\""), std::string::npos) << r.message;
        fs::remove(main);
    }
}

} // namespace
