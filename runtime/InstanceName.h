// Which instance names and frame labels the trace prints unambiguously. A trace line is fields
// split at white space; a path joins instance names with "." and writes an object without a
// name as "#" and its index. A name with white space, a control character or a "." in it, or a
// leading "#", would forge a line, split a field or read as another path.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// Why the trace could not print `name` (UTF-8) unambiguously, as "it holds ...", or "" when it
// can ("" itself is fine: no name).
std::string instanceNameFault(std::string_view name);

// The same for a frame label, which the trace prints as the last field of a frame line and as
// `label=` of a clip line: no control character or white space (Unicode's line and paragraph
// separators among them), and not "-", which the trace writes for no label.
std::string labelFault(std::string_view label);

} // namespace rt
