// Text from outside (script words, option values, file names, scene names and keys) as messages
// show it: control and other non-printing characters escaped, and cut to a readable length, so
// that a message stays one short line whatever it echoes. Shared by the loader and the front ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// How many characters of a script word or option value a message shows.
inline constexpr std::size_t echoLimit = 64;
// File names and clip paths are shown longer: their ends tell them apart.
inline constexpr std::size_t echoPathLimit = 240;

// `text` with \0, \n, \t, \r, \\, \" and \xHH (other control bytes, bytes that are not UTF-8,
// C1 controls, line separators and direction overrides) escaped; longer than `limit`
// characters, its first ones and "...".
std::string echo(std::string_view text, std::size_t limit = echoLimit);
// The same between double quotes.
std::string inQuotes(std::string_view text, std::size_t limit = echoLimit);

// True when `text` is one word of printable ASCII (no space, no control character): it shows the
// same wherever it is printed, and cannot split or forge a line of the trace.
bool isPrintableWord(std::string_view text);

// `line` as one line of the trace: control characters (C0, DEL, C1), the line and paragraph
// separators and bytes that are not UTF-8 escaped as echo() writes them; everything else, `\`
// and `"` too, left as it is, so that a line holding none of them is unchanged. No limit.
std::string oneLine(std::string_view line);
// True when oneLine(line) == line: the trace's writer copies nothing for such a line.
bool isOneLine(std::string_view line);

} // namespace rt
