// Reads the command line: "--name VALUE" or "--name=VALUE"; every mistake is named.
#include "Options.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

namespace frontend {

const char* usageText() {
    return "usage: picturebook [--headless] [--lang CODE] [--seed N] [--sound-ms N]\n"
           "                   [--assets DIR] [--script FILE|-] [--debug] [--trace FILE]\n"
           "                   [--scene FILE] [--help]\n";
}

namespace {

enum class Whole { Read, NotAWholeNumber, TooLarge };

// A whole number from `min` to the largest that Int holds.
template <class Int>
Whole readWhole(std::string_view text, Int min, Int& out) {
    Int v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (end != text.data() + text.size() || text.empty())
        return Whole::NotAWholeNumber;
    if (ec == std::errc::result_out_of_range && text[0] != '-')
        return Whole::TooLarge;
    if (ec != std::errc() || v < min)
        return Whole::NotAWholeNumber;
    out = v;
    return Whole::Read;
}

bool bad(const std::string& message) {
    std::fprintf(stderr, "picturebook: %s\n%s", message.c_str(), usageText());
    return false;
}

// "--name needs a whole number WHAT>= MIN", or its whole range when the value is too large.
template <class Int>
bool readOption(std::string_view name, const std::string& value, const char* what, Int min,
                Int& out) {
    const Whole read = readWhole<Int>(value, min, out);
    if (read == Whole::Read)
        return true;
    std::string range = read == Whole::TooLarge
                            ? "from " + std::to_string(min) + " to " +
                                  std::to_string(std::numeric_limits<Int>::max())
                            : ">= " + std::to_string(min);
    return bad(std::string(name) + " needs a whole number " + what + range + ", not \"" + value +
               "\"");
}

bool apply(Options& o, std::string_view name, const std::string& value) {
    if (name == "--lang") {
        if (value.empty())
            return bad("--lang needs a language code, such as en");
        o.lang = value;
    } else if (name == "--seed") {
        if (!readOption<std::uint64_t>(name, value, "", 0, o.seed))
            return false;
    } else if (name == "--sound-ms") {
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
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string> value;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = std::string(arg.substr(eq + 1));
        }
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
        if (!takesValue(name)) {
            bad(arg.rfind("-", 0) == 0 ? "unknown option \"" + std::string(arg) + "\""
                                       : "unexpected argument \"" + std::string(arg) + "\"");
            return std::nullopt;
        }
        if (!value) {
            if (i + 1 >= argc) {
                bad(std::string(name) + " needs a value");
                return std::nullopt;
            }
            value = argv[++i];
        }
        if (!apply(o, name, *value))
            return std::nullopt;
    }
    return o;
}

} // namespace frontend
