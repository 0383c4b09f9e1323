// Reads the command line: "--name VALUE" or "--name=VALUE"; every mistake is named.
#include "Options.h"

#include "frontend/common/WholeNumber.h"
#include "runtime/EchoText.h"

#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

namespace frontend {

using rt::inQuotes;
using rt::isPrintableWord;

// Adjacent literals join into one string. A new option with a value also needs an entry in
// takesValue and a branch in apply.
const char* usageText() {
    return "usage: picturebook [--headless] [--lang CODE] [--seed N] [--sound-ms N]\n"
           "                   [--assets DIR] [--script FILE|-] [--debug] [--trace FILE]\n"
           "                   [--scene FILE] [--help]\n";
}

namespace {

// Returns false in every case, so a caller can report a mistake and refuse it in one return
// statement.
bool bad(const std::string& message) {
    std::fprintf(stderr, "picturebook: %s\n%s", message.c_str(), usageText());
    return false;
}

// A whole number from `min` to the largest that Int holds; "--name needs a whole number WHAT..."
// when it is not one.
template <class Int>
bool readOption(std::string_view name, const std::string& value, const char* what, Int min,
                Int& out) {
    // The upper limit follows the type: --seed takes the full unsigned 64-bit range, --sound-ms
    // stops at the largest int.
    const Int max = std::numeric_limits<Int>::max();
    const WholeNumber read = readWholeNumber(value, min, max, out);
    if (read == WholeNumber::Read)
        return true;
    // The text in `what` brings its own trailing space, because the description of the problem
    // follows it directly.
    return bad(std::string(name) + " needs a whole number " + what +
               wholeNumberProblem(read, value, min, max));
}

// Expects a name that takesValue accepts; another name would change nothing and still return true.
// Empty values get here from forms such as "--lang=".
bool apply(Options& o, std::string_view name, const std::string& value) {
    if (name == "--lang") {
        if (value.empty())
            return bad("--lang needs a language code, such as en");
        // The code may reach trace lines (the paths of sounds in its language).
        if (!isPrintableWord(value))
            return bad("--lang needs a language code of ASCII letters, digits and signs (en, "
                       "zh-CN), not " +
                       inQuotes(value));
        o.lang = value;
    } else if (name == "--seed") {
        // The type is spelled out because the literal 0 is an int and would conflict with the type
        // of o.seed in template deduction.
        if (!readOption<std::uint64_t>(name, value, "", 0, o.seed))
            return false;
    } else if (name == "--sound-ms") {
        // Read into a plain int first, since soundMs is optional; on a bad number it stays unset.
        // Zero is accepted.
        int ms = 0;
        if (!readOption<int>(name, value, "of milliseconds ", 0, ms))
            return false;
        o.soundMs = ms;
    } else if (name == "--assets") {
        if (value.empty())
            return bad("--assets needs a folder");
        o.assetsDir = value;
    } else if (name == "--script") {
        if (value.empty())
            return bad("--script needs a file, or - for standard input");
        o.script = value;
    } else if (name == "--trace") {
        if (value.empty())
            return bad("--trace needs a file");
        o.traceFile = value;
    } else if (name == "--scene") {
        if (value.empty())
            return bad("--scene needs a file");
        o.scene = value;
    }
    return true;
}

// Must list the same names as the branches of apply.
bool takesValue(std::string_view name) {
    for (std::string_view n :
         {"--lang", "--seed", "--sound-ms", "--assets", "--script", "--trace", "--scene"})
        if (n == name)
            return true;
    return false;
}

} // namespace

std::optional<Options> parseOptions(int argc, char** argv,
                                    const std::filesystem::path& defaultAssets) {
    Options o;
    o.assetsDir = defaultAssets;
    // Starts behind the program name. A repeated option overwrites the earlier one, so "--seed 1
    // --seed 2" leaves 2.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string> value;
        // Splits at the first equals sign only: "--script=a=b" gives the name --script and the
        // value a=b. Arguments without the leading "--" stay whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = std::string(arg.substr(eq + 1));
        }
        // "--debug=" is refused as well, because an empty value is still a value. Parsing goes on
        // after --help, so a later mistake still makes the whole call fail.
        if (name == "--headless" || name == "--debug" || name == "--help" || name == "-h") {
            if (value) {
                bad(std::string(name) + " takes no value");
                return std::nullopt;
            }
            if (name == "--headless")
                o.headless = true;
            else if (name == "--debug")
                o.debug = true;
            else
                o.help = true;
            continue;
        }
        // Tested before the next argument is consumed, so an unknown option at the end of the line
        // is reported as unknown, not as lacking a value.
        if (!takesValue(name)) {
            bad(arg.rfind("-", 0) == 0 ? "unknown option " + inQuotes(arg)
                                       : "unexpected argument " + inQuotes(arg));
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like. That lets "--script -" work, and it
        // also means that "--trace --debug" names a trace file "--debug".
        if (!value) {
            if (i + 1 >= argc) {
                bad(std::string(name) + " needs a value");
                return std::nullopt;
            }
            // Advancing i here keeps the loop from reading the value as an option of its own.
            value = argv[++i];
        }
        if (!apply(o, name, *value))
            return std::nullopt;
    }
    return o;
}

} // namespace frontend
