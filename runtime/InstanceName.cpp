// The instance-name rule, over the name's code points (a scene's texts are UTF-8: the JSON
// reader checked them).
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

} // namespace

std::string instanceNameFault(std::string_view name) {
    if (!name.empty() && name[0] == '#')
        return "it starts with \"#\", as the trace writes an object without a name";
    for (std::size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < name.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
        i += length;
        if (c == '.')
            return "it holds \".\", which the trace writes between the names of a path";
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return "it holds a control character (" + codePoint(c) + ")";
        if (isWhiteSpace(c))
            return "it holds white space (" + codePoint(c) + "), which ends a field of the trace";
    }
    return "";
}

} // namespace rt
