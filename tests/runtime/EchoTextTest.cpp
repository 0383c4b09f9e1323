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

} // namespace
