// Text from outside as messages echo it: every character that could end a line, move a
// terminal's cursor or hide what follows is written out, and long text is cut.
#include "runtime/EchoText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(EchoText, ControlAndNonPrintingCharactersAreEscaped) {
    const struct {
        std::string text;
        const char* shown;
    } cases[] = {
        {"plain go02.ball", "plain go02.ball"},
        {"a\0b"s, "a\\0b"},
        {"\x1b[2J", "\\x1b[2J"},
        {"line\n99999 sound start 1 FAKE", "line\\n99999 sound start 1 FAKE"},
        {"tab\tcr\r del\x7f", "tab\\tcr\\r del\\x7f"},
        {"back\\slash \"quote\"", "back\\\\slash \\\"quote\\\""},
        {"caf\xc3\xa9 \xe5\x90\x8d", "caf\xc3\xa9 \xe5\x90\x8d"}, // UTF-8 letters stay
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"}, // a C1 control
        {"abc\xe2\x80\xae"
         "cba",
         "abc\\xe2\\x80\\xaecba"},                              // a direction override
        {"\xe2\x80\xa8", "\\xe2\\x80\\xa8"},                    // a line separator
        {"bad \xff\xc3 \xc0\xaf", "bad \\xff\\xc3 \\xc0\\xaf"}, // not UTF-8, overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                    // a surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::echo(c.text), c.shown) << rt::echo(c.text, 1000);
}

TEST(EchoText, LongTextIsCutToItsLimitWithoutSplittingAnEscape) {
    const std::string huge(10'000'000, 'x');
    EXPECT_EQ(rt::echo(huge), std::string(rt::echoLimit, 'x') + "...");
    EXPECT_EQ(rt::inQuotes(huge, 5), "\"xxxxx...\"");
    EXPECT_EQ(rt::echo("abcde", 5), "abcde") << "text at its limit is whole";
    EXPECT_EQ(rt::echo("abcd\x1b", 5), "abcd...") << "\\x1b is four characters";
    EXPECT_EQ(rt::echo("abcd\xc3\xa9z", 5), "abcd\xc3\xa9...") << "a letter is one";
}

TEST(EchoText, APrintableWordIsAsciiWithoutSpacesOrControls) {
    for (const char* word : {"en", "zh-CN", "pt_BR", "x.y@z"})
        EXPECT_TRUE(rt::isPrintableWord(word)) << word;
    for (std::string word : {""s, "en fr"s, "en\n9 exit"s, "e\0n"s, "\x1b"s, "caf\xc3\xa9"s})
        EXPECT_FALSE(rt::isPrintableWord(word)) << rt::echo(word);
}

// A trace line is changed only where it would end, split into lines or hold what is not
// UTF-8; a line that needs none of that is the same bytes, so no trace of today changes.
TEST(EchoText, OneLineEscapesOnlyWhatBreaksALine) {
    const struct {
        std::string line;
        const char* written;
    } cases[] = {
        {"frame rootClip.menu 3 mainMenu", "frame rootClip.menu 3 mainMenu"},
        {"sound start 1 back\\slash \"quote\".mp3", "sound start 1 back\\slash \"quote\".mp3"},
        {"clip no\xc3\xabl.\xe4\xb8\xad label=\xce\xa9",
         "clip no\xc3\xabl.\xe4\xb8\xad label=\xce\xa9"},
        {"a\xc2\xa0"
         "b\xe2\x80\xae"
         "c\xef\xbb\xbf",
         "a\xc2\xa0"
         "b\xe2\x80\xae"
         "c\xef\xbb\xbf"},
        {"go\n0 exit", "go\\n0 exit"},
        {"go\r0 exit\t\0x"s, "go\\r0 exit\\t\\0x"},
        {"\x1b[2J\x7f\x0b\x0c", "\\x1b[2J\\x7f\\x0b\\x0c"},
        {"a\xc2\x85"
         "b",
         "a\\xc2\\x85b"}, // next line, a C1 control
        {"a\xe2\x80\xa8"
         "b\xe2\x80\xa9",
         "a\\xe2\\x80\\xa8b\\xe2\\x80\\xa9"}, // separators
        {"a\xff\xc0\x80"
         "b",
         "a\\xff\\xc0\\x80b"},                 // not UTF-8, an overlong form
        {"a\xed\xa0\x80", "a\\xed\\xa0\\x80"}, // a surrogate
        {"cut \xe2\x80", "cut \\xe2\\x80"},    // a sequence cut short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::oneLine(c.line), c.written) << rt::echo(c.line);
        EXPECT_EQ(rt::isOneLine(c.line), c.line == c.written) << rt::echo(c.line);
        EXPECT_TRUE(rt::isOneLine(rt::oneLine(c.line))) << "what it writes needs nothing more";
    }
    const std::string huge(1 << 20, 'x');
    EXPECT_EQ(rt::oneLine(huge), huge) << "no cut: a trace field is whole";
}

} // namespace
