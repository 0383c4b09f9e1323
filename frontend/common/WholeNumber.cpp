// The wording of a refused whole number, shared by the script parser and the options.
#include "WholeNumber.h"

#include "runtime/EchoText.h"

#include <algorithm>
#include <cctype>

namespace frontend::detail {

using rt::inQuotes;

// Words the verdicts of readWholeNumber for messages; negativeDigits lets that template tell "-5",
// which an unsigned type cannot parse, from text that is no number.
bool negativeDigits(std::string_view text) {
    return text.size() > 1 && text[0] == '-' &&
           std::all_of(text.begin() + 1, text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string wholeNumberProblem(WholeNumber verdict, std::string_view text, const std::string& min,
                               const std::string& max) {
    const std::string range = "from " + min + " to " + max;
    // Too large a value already satisfies ">= min", so only the range is worth stating.
    if (verdict == WholeNumber::AboveMax)
        return range + ", not " + inQuotes(text);
    std::string problem = ">= " + min + ", not " + inQuotes(text) + ": a whole number " + range;
    if (verdict == WholeNumber::NotWhole)
        problem += ", in digits without +, point or exponent";
    return problem;
}

} // namespace frontend::detail
