// Whether a message or trace line shows as one line, whatever it quotes: valid UTF-8 with no
// control character (C0, DEL, C1) and no line or paragraph separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace testsupport {

inline bool isCleanLine(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        const std::size_t length = b < 0x80                ? 1
                                   : b >= 0xc2 && b < 0xe0 ? 2
                                   : b >= 0xe0 && b < 0xf0 ? 3
                                   : b >= 0xf0 && b < 0xf5 ? 4
                                                           : 0;
        if (length == 0 || i + length > line.size())
            return false;
        std::uint32_t c = length == 1 ? b : b & (0x7fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3fu);
        }
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029)
            return false;
        i += length;
    }
    return true;
}

} // namespace testsupport
