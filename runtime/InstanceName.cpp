// The rules of instance names and labels, over their code points (a scene's texts are UTF-8: the
// JSON reader checked them).
#include "InstanceName.h"

#include <cstdint>
#include <cstdio>

namespace rt {

namespace {

std::string codePoint(std::uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// White space as Unicode counts it, beyond the control characters.
bool isWhiteSpace(std::uint32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code points of `text` in turn, to `fault` until it gives a reason.
template <class Fault>
std::string firstFault(std::string_view text, Fault fault) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (std::string why = fault(c); !why.empty())
            return why;
    }
    return "";
}

// What ends a line or a field of the trace, for names and labels alike.
std::string lineFault(std::uint32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return "it holds a control character (" + codePoint(c) + ")";
    if (isWhiteSpace(c))
        return "it holds white space (" + codePoint(c) + "), which ends a field of the trace";
    return "";
}

} // namespace

std::string instanceNameFault(std::string_view name) {
    if (!name.empty() && name[0] == '#')
        return "it starts with \"#\", as the trace writes an object without a name";
    return firstFault(name, [](std::uint32_t c) -> std::string {
        if (c == '.')
            return "it holds \".\", which the trace writes between the names of a path";
        return lineFault(c);
    });
}

std::string labelFault(std::string_view label) {
    if (label == "-")
        return "it is \"-\", which the trace writes for no label";
    return firstFault(label, lineFault);
}

} // namespace rt
