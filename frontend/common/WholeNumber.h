// Whole numbers in script lines and options: read in digits only, and one wording for what a
// value that does not fit should have been.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace frontend {

enum class WholeNumber { Read, NotWhole, BelowMin, AboveMax };

namespace detail {
bool negativeDigits(std::string_view text); // "-" and digits: below any unsigned minimum
std::string wholeNumberProblem(WholeNumber verdict, std::string_view text, const std::string& min,
                               const std::string& max);
} // namespace detail

// Reads `text` as a whole number from `min` to `max`: decimal digits, a leading - for one below
// zero; no +, point or exponent. `out` is set only when it is read.
template <class Int>
WholeNumber readWholeNumber(std::string_view text, Int min, Int max, Int& out) {
    Int value{};
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value);
    if (text.empty() || end != last)
        return detail::negativeDigits(text) ? WholeNumber::BelowMin : WholeNumber::NotWhole;
    if (ec == std::errc::result_out_of_range)
        return text[0] == '-' ? WholeNumber::BelowMin : WholeNumber::AboveMax;
    if (value < min)
        return WholeNumber::BelowMin;
    if (value > max)
        return WholeNumber::AboveMax;
    out = value;
    return WholeNumber::Read;
}

// What follows "a whole number" in a message about `text`: past the largest value, `from MIN to
// MAX, not "TEXT"`; else `>= MIN, not "TEXT": a whole number from MIN to MAX`, and for text that
// is no whole number at all, how to write one.
template <class Int>
std::string wholeNumberProblem(WholeNumber verdict, std::string_view text, Int min, Int max) {
    return detail::wholeNumberProblem(verdict, text, std::to_string(min), std::to_string(max));
}

} // namespace frontend
