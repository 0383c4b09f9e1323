// A script is read whole before it runs, but never past its caps: one too long, or with a line
// too long, is refused at the line where it crosses the cap, without reading on, headless and
// in the window, also when it never ends.
#include "RunnerBinary.h"

#include "frontend/headless/Script.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

using namespace runnertest;
using headless::maxScriptBytes;
using headless::maxScriptLineBytes;

// A comment line of `bytes` bytes, its line break included.
std::string commentLine(std::size_t bytes) {
    // The # and the line break are counted in the size, so it must be at least 2. A smaller value
    // would wrap the unsigned subtraction round to a huge length.
    return "#" + std::string(bytes - 2, 'x') + "\n";
}

// Fills the size with comment lines of 1024 bytes and one shorter line for the rest. A rest of a
// single byte cannot hold a comment and its break, so it becomes 2 and the text one byte too long.
// The caller therefore checks the size it got.
std::string scriptOfBytes(std::size_t bytes) {
    std::string text;
    while (text.size() + 1024 <= bytes)
        text += commentLine(1024);
    if (text.size() < bytes)
        text += commentLine(bytes - text.size() < 2 ? 2 : bytes - text.size());
    return text;
}

TEST(ScriptCaps, AScriptAtItsCapsIsReadAndOnePastThemIsRefusedAtTheLineThatCrosses) {
    const std::string atCap = scriptOfBytes(maxScriptBytes);
    ASSERT_EQ(atCap.size(), maxScriptBytes);
    // Exactly the cap without its line break. The cases below accept it with a break after it, so
    // the break does not count towards the length of a line.
    const std::string longest = "#" + std::string(maxScriptLineBytes - 1, 'x'); // no line break
    const std::string size =
        "the script is longer than the cap of " + std::to_string(maxScriptBytes) + " bytes";
    const std::string line =
        "the line is longer than the cap of " + std::to_string(maxScriptLineBytes) + " bytes";
    // The number of full lines in the script at the cap. One more byte, whether a letter or a line
    // break, belongs to the next line, so the refusal is expected at lines + 1.
    const int lines = static_cast<int>(maxScriptBytes / 1024);
    const struct {
        const char* what;
        std::string text;
        int line; // 0: accepted
        const std::string* message;
    } cases[] = {
        {"a script of the cap", atCap, 0, nullptr},
        {"a script of the cap ending in a command", atCap.substr(0, atCap.size() - 7) + "wait 1\n",
         0, nullptr},
        {"a byte more, as a last line without a break", atCap + "w", lines + 1, &size},
        {"a byte more, as a line break", atCap + "\n", lines + 1, &size},
        {"a line of the cap", "wait 1\n" + longest + "\nwait 1\n", 0, nullptr},
        {"a line of the cap, the script's last", "wait 1\n" + longest, 0, nullptr},
        {"a line a byte past the cap", "wait 1\n" + longest + "x\nwait 1\n", 2, &line},
        {"a line past the cap, a bad command in it", "wait 1\njump" + longest, 2, &line},
    };
    // The line that starts with "jump" must be refused for its length and not as an unknown
    // command, so the cap has to be checked before the words of a line are.
    for (const auto& c : cases) {
        try {
            std::istringstream in(c.text);
            headless::parseScript(in, "caps.script");
            EXPECT_EQ(c.line, 0) << c.what << " was accepted";
        } catch (const headless::ScriptError& e) {
            // An accepted case has a null message, so this check must be fatal and stand before
            // the message is dereferenced below.
            ASSERT_NE(c.line, 0) << c.what << ": " << e.what();
            EXPECT_EQ(e.line(), c.line) << c.what;
            EXPECT_EQ(std::string(e.what()),
                      "caps.script:" + std::to_string(c.line) + ": " + *c.message)
                << c.what;
        }
    }
}

// A source that never ends is read a block past the cap at most.
TEST(ScriptCaps, ASourceWithoutEndIsGivenUpAtTheCap) {
    const struct {
        const char* what;
        std::string pattern;
        int line;
        std::size_t cap;
    } cases[] = {
        {"endless lines", "wait 1\n", static_cast<int>(maxScriptBytes / 7 + 1), maxScriptBytes},
        {"one endless line", "x", 1, maxScriptLineBytes},
        {"an endless comment", "#", 1, maxScriptLineBytes},
    };
    for (const auto& c : cases) {
        std::size_t given = 0;
        // Fills the whole buffer at every call and so never signals an end. The count of bytes
        // already given goes into the index, so a pattern cut at the end of one block continues in
        // the next.
        const auto endless = [&](char* to, std::size_t size) {
            for (std::size_t i = 0; i < size; ++i)
                to[i] = c.pattern[(given + i) % c.pattern.size()];
            given += size;
            return size;
        };
        try {
            headless::parseScript(endless, "endless");
            ADD_FAILURE() << c.what << " was read to its end";
        } catch (const headless::ScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.what;
        }
        // The source is read in blocks, so up to 64 KiB may be taken beyond the cap before the
        // refusal.
        EXPECT_LE(given, c.cap + 64 * 1024) << c.what;
    }
}

class ScriptCapsBinary : public RunnerBinaryFixture {
protected:
    // `producer` piped into the program's standard input, under a limit of the address space
    // when the build allows one (the sanitizers reserve far more than any limit).
    Result runPiped(const std::string& producer, const std::vector<std::string>& args) {
        // The parentheses make one subshell, so the limit covers both ends of the pipe and the
        // redirections below collect the output of both.
        std::string cmd = "(";
#if !defined(__SANITIZE_ADDRESS__)
        cmd += "ulimit -v 1000000; ";
#endif
        // The producer goes in unquoted because it may be a pipeline itself. The program comes
        // last, so its exit code is the one the shell returns.
        cmd += producer + " | exec " + quote(binary().string());
        for (const auto& a : args)
            cmd += " " + quote(a);
        cmd +=
            ") > " + quote((dir / "out.txt").string()) + " 2> " + quote((dir / "err.txt").string());
        const int status = std::system(cmd.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = testsupport::readFile(dir / "out.txt");
        r.err = testsupport::readFile(dir / "err.txt");
        return r;
    }
};

TEST_F(ScriptCapsBinary, AScriptWithoutEndIsRefusedHeadlessAndInTheWindow) {
    const std::string size =
        "the script is longer than the cap of " + std::to_string(maxScriptBytes) + " bytes";
    const std::string line =
        "the line is longer than the cap of " + std::to_string(maxScriptLineBytes) + " bytes";
    const struct {
        const char* what;
        const char* producer;
        std::string where;
        const std::string& message;
    } cases[] = {
        {"endless lines", "yes 'wait 1'", std::to_string(maxScriptBytes / 7 + 1), size},
        {"one endless line", "yes x | tr -d '\\n'", "1", line},
    };
    for (bool window : {false, true}) {
        for (const auto& c : cases) {
            std::vector<std::string> args = {"--scene", demoScene.string(), "--script", "-"};
            if (!window)
                args.insert(args.begin(), "--headless");
            Result r = runPiped(c.producer, args);
            // Standard input has a different name in each mode's messages: "stdin" headless and
            // "-" in the window.
            const std::string name = window ? "-" : "stdin";
            EXPECT_EQ(r.code, 2) << c.what << (window ? " (window)" : "");
            // The whole error output is compared, so a second message or any other noise would
            // fail the test too.
            EXPECT_EQ(r.err, "error: " + name + ":" + c.where + ": " + c.message + "\n")
                << c.what << (window ? " (window)" : "");
            EXPECT_EQ(r.out, "") << "nothing ran";
        }
    }
}

} // namespace
