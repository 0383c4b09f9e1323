// Escaping works on UTF-8 sequences, so that names in other scripts stay readable while every
// byte that could move a terminal's cursor, end a line or hide text is written out.
#include "EchoText.h"

#include <algorithm>
#include <cstdint>

namespace rt {

namespace {

// The length of the UTF-8 sequence at `text[i]` and its code point; 0 when it is not one.
std::size_t utf8Sequence(std::string_view text, std::size_t i, std::uint32_t& codePoint) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, min = 0x80, codePoint = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, min = 0x800, codePoint = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, min = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3fu);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    if (codePoint < min || codePoint > 0x10ffff || surrogate)
        return 0;
    return length;
}

// Code points that do not print, or that change how the text around them shows.
bool hidden(std::uint32_t c) {
    return c <= 0x9f ||                    // C1 controls
           c == 0x2028 || c == 0x2029 ||   // line and paragraph separators
           (c >= 0x202a && c <= 0x202e) || // embeddings and overrides
           (c >= 0x2066 && c <= 0x2069) || // isolates
           c == 0xfeff;
}

// What can end a line, or be read as ending one: controls and the two separators.
bool breaksLine(std::uint32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

std::string hexByte(unsigned char b) {
    const char* digits = "0123456789abcdef";
    return {'\\', 'x', digits[b >> 4], digits[b & 0xf]};
}

// One character of `text` at `i` as shown; `i` moves past it.
std::string shownAt(std::string_view text, std::size_t& i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        ++i;
        switch (b) {
        case '\0':
            return "\\0";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\\':
            return "\\\\";
        case '"':
            return "\\\"";
        default:
            return b < 0x20 || b == 0x7f ? hexByte(b) : std::string(1, static_cast<char>(b));
        }
    }
    std::uint32_t codePoint = 0;
    if (std::size_t length = utf8Sequence(text, i, codePoint); length && !hidden(codePoint)) {
        i += length;
        return std::string(text.substr(i - length, length));
    }
    ++i;
    return hexByte(b);
}

// The character at `i` for the trace (`i` moves past it): itself, or as shownAt() writes it.
std::string_view lineCharacterAt(std::string_view text, std::size_t& i, std::string& escaped) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    std::uint32_t codePoint = b;
    std::size_t length = b < 0x80 ? 1 : utf8Sequence(text, i, codePoint);
    if (length && !breaksLine(codePoint)) {
        i += length;
        return text.substr(i - length, length);
    }
    std::size_t at = i;
    escaped = shownAt(text, at);
    i += length ? length : 1;
    if (length > 1) // a C1 control or a separator: every byte of it
        for (std::size_t k = i - length + 1; k < i; ++k)
            escaped += hexByte(static_cast<unsigned char>(text[k]));
    return escaped;
}

} // namespace

std::string echo(std::string_view text, std::size_t limit) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::string next = shownAt(text, i);
        // An escape counts as the characters it shows; a UTF-8 sequence as one.
        const std::size_t width = next[0] == '\\' ? next.size() : 1;
        if (characters + width > limit)
            return shown + "...";
        characters += width;
        shown += next;
    }
    return shown;
}

std::string inQuotes(std::string_view text, std::size_t limit) {
    return "\"" + echo(text, limit) + "\"";
}

std::string oneLine(std::string_view line) {
    std::string written;
    written.reserve(line.size());
    std::string escaped;
    for (std::size_t i = 0; i < line.size();)
        written += lineCharacterAt(line, i, escaped);
    return written;
}

bool isOneLine(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char b = static_cast<unsigned char>(line[i]);
        if (b >= 0x20 && b < 0x7f) {
            ++i;
            continue;
        }
        std::uint32_t codePoint = b;
        const std::size_t length = b < 0x80 ? 1 : utf8Sequence(line, i, codePoint);
        if (!length || breaksLine(codePoint))
            return false;
        i += length;
    }
    return true;
}

bool isPrintableWord(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7f;
    });
}

} // namespace rt
