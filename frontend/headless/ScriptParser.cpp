// Reads script text into commands, checking every line's words and numbers.
#include "Script.h"

#include "frontend/common/WholeNumber.h"
#include "runtime/EchoText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>

namespace headless {

// Turns script bytes into a Script, one command for each line that holds words, and throws
// ScriptError at the first thing it cannot accept. The stream and in-memory forms wrap their
// source in a read callback and hand it to the capped parseScript, which gathers a line, splits it
// into words and gives them to a LineReader. parseLine looks the command up in the grammar table,
// then takes arguments from that reader strictly left to right, so the order of its calls is the
// order of words in the script.
ScriptError::ScriptError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(rt::echo(file, rt::echoPathLimit) +
                         (line > 0 ? ":" + std::to_string(line) : "") + ": " + what),
      line_(line) {}

std::string ScriptTarget::text() const {
    if (!isPoint)
        return name;
    std::ostringstream out;
    out << x << " " << y;
    return out.str();
}

namespace {

using Kind = ScriptCommand::Kind;
using rt::inQuotes;

// The word must be used up to its last character and be finite: "1e3" and "-0.5" pass, "12px" and
// "inf" do not.
bool isNumber(const std::string& word, double& value) {
    if (word.empty())
        return false;
    // from_chars accepts no plus sign, so a leading one is stepped over: "+1.5" reads as 1.5.
    const char* first = word.data() + (word[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

// The words of one line, read left to right with messages that name the line.
class LineReader {
public:
    LineReader(const std::string& file, int line, std::vector<std::string> words)
        : file_(file), line_(line), words_(std::move(words)) {}

    [[noreturn]] void fail(const std::string& what) const { throw ScriptError(file_, line_, what); }
    const std::string& command() const { return words_[0]; }
    bool more() const { return next_ < words_.size(); }

    std::string word(const char* what) {
        if (!more())
            fail(command() + " needs " + what + usage());
        return words_[next_++];
    }
    double number(const char* what) {
        std::string w = word(what);
        double v;
        if (!isNumber(w, v))
            fail(command() + ": " + what + " must be a number, not " + inQuotes(w) + usage());
        return v;
    }
    // A whole number from `min` to `max`.
    std::int64_t whole(const char* what, std::int64_t min,
                       std::int64_t max = std::numeric_limits<std::int64_t>::max()) {
        std::string w = word(what);
        std::int64_t v = 0;
        const frontend::WholeNumber read = frontend::readWholeNumber(w, min, max, v);
        if (read != frontend::WholeNumber::Read)
            fail(command() + ": " + what + " must be a whole number " +
                 frontend::wholeNumberProblem(read, w, min, max) + usage());
        return v;
    }
    int finger() {
        // Negative fingers are accepted; the int limits make the narrowing cast lossless.
        return static_cast<int>(whole("a finger number", std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
    }
    // "X Y" when the next word is numeric, else one clip name.
    ScriptTarget target(const char* what) {
        ScriptTarget t;
        std::string w = word(what);
        double x;
        // A numeric first word commits to a point: "tap 10 bell" fails at the y coordinate instead
        // of looking for a clip named 10.
        if (isNumber(w, x)) {
            t.isPoint = true;
            t.x = x;
            t.y = number("the y coordinate");
        } else {
            t.name = w;
        }
        return t;
    }
    void end() const {
        if (more())
            fail(command() + ": unexpected " + inQuotes(words_[next_]) + " at the end of the line" +
                 usage());
    }
    void setUsage(std::string u) { usage_ = std::move(u); }
    std::string usage() const { return usage_.empty() ? "" : " (usage: " + usage_ + ")"; }

private:
    // A reference, so the string given to the constructor must outlive the reader; parseScript
    // passes the script's own file name.
    const std::string& file_;
    int line_;
    std::vector<std::string> words_;
    // Word 0 is the command itself, so arguments start at 1. The list must not be empty, as
    // command() reads words_[0] unchecked.
    std::size_t next_ = 1;
    std::string usage_;
};

// One row for each command. `usage` is only shown in messages, while parseLine's switch decides
// what is read, so a new command needs its Kind, a row here and a case there.
struct Grammar {
    const char* word;
    Kind kind;
    const char* usage;
};

const Grammar grammar[] = {
    {"wait", Kind::Wait, "wait MS"},
    {"frames", Kind::Frames, "frames N"},
    {"down", Kind::Down, "down FINGER TARGET"},
    {"move", Kind::Move, "move FINGER TARGET"},
    {"up", Kind::Up, "up FINGER TARGET"},
    {"tap", Kind::Tap, "tap TARGET"},
    {"click", Kind::Click, "click TARGET"},
    {"drag", Kind::Drag, "drag FINGER FROM TO [STEPS]"},
    {"back", Kind::Back, "back"},
    {"deactivate", Kind::Deactivate, "deactivate"},
    {"accel", Kind::Accel, "accel X Y Z"},
    {"lang", Kind::Lang, "lang CODE"},
    {"print", Kind::Print, "print TARGET"},
    {"screenshot", Kind::Screenshot, "screenshot FILE.png"},
};

ScriptCommand parseLine(LineReader& r, int line) {
    const Grammar* g = nullptr;
    for (const Grammar& candidate : grammar)
        if (r.command() == candidate.word)
            g = &candidate;
    if (!g) {
        std::string known;
        for (const Grammar& candidate : grammar)
            known += std::string(known.empty() ? "" : ", ") + candidate.word;
        r.fail("unknown command " + inQuotes(r.command()) + " (known: " + known + ")");
    }
    // Set before any argument is read, so that each later failure can show how the command is
    // written.
    r.setUsage(g->usage);
    ScriptCommand c;
    c.kind = g->kind;
    c.line = line;
    switch (c.kind) {
    case Kind::Wait:
        // In microseconds, the clock's unit, it must fit a 64-bit count.
        c.count = r.whole("the milliseconds", 0, std::numeric_limits<std::int64_t>::max() / 1000);
        break;
    case Kind::Frames:
        c.count = r.whole("the number of frames", 0);
        break;
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
        c.count = r.finger();
        c.target = r.target("a target (X Y or a clip name)");
        break;
    case Kind::Tap:
    case Kind::Click:
        c.target = r.target("a target (X Y or a clip name)");
        break;
    case Kind::Drag:
        c.count = r.finger();
        c.target = r.target("where the drag starts (X Y or a clip name)");
        c.to = r.target("where the drag ends (X Y or a clip name)");
        // Without a fourth argument, steps keeps its default from rt::config::dragMoveSteps.
        if (r.more()) {
            c.steps = static_cast<int>(r.whole("the number of steps", 1, 100000));
        }
        break;
    case Kind::Back:
    case Kind::Deactivate:
        break;
    case Kind::Accel:
        c.ax = r.number("X (in g)");
        c.ay = r.number("Y (in g)");
        c.az = r.number("Z (in g)");
        break;
    case Kind::Lang:
        c.text = r.word("a language code");
        // The code may reach trace lines (the paths of sounds in its language).
        if (!rt::isPrintableWord(c.text))
            r.fail("lang: the language code must be ASCII letters, digits and signs (en, zh-CN), "
                   "not " +
                   inQuotes(c.text) + r.usage());
        break;
    case Kind::Print:
        c.target = r.target("a target (X Y or a clip name)");
        break;
    case Kind::Screenshot:
        c.text = r.word("a file name");
        // A file name ends at a NUL: the file written would be another one.
        if (c.text.find('\0') != std::string::npos)
            r.fail("screenshot: the file name " + inQuotes(c.text, rt::echoPathLimit) +
                   " holds a NUL character" + r.usage());
        break;
    }
    // Leftover words are refused for every command, those without arguments too: "back now" fails
    // at "now".
    r.end();
    return c;
}

} // namespace

Script parseScript(const ReadScriptBytes& read, const std::string& fileName, ScriptCaps caps) {
    Script script;
    script.file = fileName;
    std::string text;
    int line = 1;
    std::size_t total = 0;
    auto parse = [&] {
        // A # cuts the line wherever it stands, even inside a word: "tap bell#2" is read as "tap
        // bell".
        if (auto hash = text.find('#'); hash != std::string::npos)
            text.erase(hash);
        // Splitting at white space also drops the carriage return of a CRLF line end.
        std::istringstream words(text);
        std::vector<std::string> list;
        for (std::string w; words >> w;)
            list.push_back(w);
        // Blank and comment-only lines give no command, but the caller still counts them.
        if (!list.empty()) {
            LineReader reader(script.file, line, std::move(list));
            script.commands.push_back(parseLine(reader, line));
        }
        text.clear();
    };
    // Read in blocks, and each line parsed as soon as it is whole: neither the script nor one
    // line is ever held past its cap.
    std::string block(64 * 1024, '\0');
    while (const std::size_t got = read(block.data(), block.size())) {
        std::string_view rest(block.data(), got);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::size_t piece = std::min(end, rest.size());
            if (total + piece + (end != std::string_view::npos) > caps.bytes)
                throw ScriptError(fileName, line,
                                  "the script is longer than the cap of " +
                                      std::to_string(caps.bytes) + " bytes");
            // `text` may already hold the start of this line from earlier blocks; comments count
            // towards the length, the line break does not.
            if (text.size() + piece > caps.lineBytes)
                throw ScriptError(fileName, line,
                                  "the line is longer than the cap of " +
                                      std::to_string(caps.lineBytes) + " bytes");
            // Copied out of the block, since the next read overwrites it.
            text.append(rest.substr(0, piece));
            total += piece;
            if (end == std::string_view::npos)
                break;
            ++total;
            // Parsed before the line number moves on, so that errors name the line just completed.
            parse();
            ++line;
            rest.remove_prefix(end + 1);
        }
    }
    parse(); // a last line without a line break
    return script;
}

Script parseScript(std::istream& in, const std::string& fileName) {
    return parseScript(
        [&in, &fileName](char* to, std::size_t size) {
            in.read(to, static_cast<std::streamsize>(size));
            if (in.bad())
                throw ScriptError(fileName, 0, "cannot read the script");
            return static_cast<std::size_t>(in.gcount());
        },
        fileName);
}

Script parseScriptText(const std::string& text, const std::string& fileName) {
    std::string_view rest = text;
    // `rest` is captured by reference and shrinks with each call; once it is empty, the callback
    // returns 0, which ends the parse.
    const auto read = [&rest](char* to, std::size_t size) {
        const std::size_t n = std::min(size, rest.size());
        rest.copy(to, n);
        rest.remove_prefix(n);
        return n;
    };
    const std::size_t none = std::numeric_limits<std::size_t>::max();
    return parseScript(read, fileName, ScriptCaps{none, none});
}

} // namespace headless
