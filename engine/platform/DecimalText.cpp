/*
 * Formats numbers with std::to_chars, or, on a libc++ older than 14, by trying printf precisions
 * from one digit up until the text parses back to the same value.
 */
#include "engine/platform/DecimalText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace vb {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace {
template <typename Number, typename Read>
std::string ShortestByPrecision(Number value, int maxDigits, Read read) {
    char text[40];
    // 0.5 stops at one digit, 0.25 at two. The loop ends before maxDigits because 9 significant
    // digits for a float and 17 for a double always identify the value, so the last print needs no
    // check. NaN equals nothing, so it also ends there.
    for (int digits = 1; digits < maxDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (read(text) == value) return text;
    }
    std::snprintf(text, sizeof text, "%.*g", maxDigits, static_cast<double>(value));
    return text;
}
}  // namespace

std::string DecimalText::Shortest(float value) {
    return ShortestByPrecision(value, 9,
                               [](const char* text) { return std::strtof(text, nullptr); });
}

std::string DecimalText::Shortest(double value) {
    return ShortestByPrecision(value, 17,
                               [](const char* text) { return std::strtod(text, nullptr); });
}
#else
std::string DecimalText::Shortest(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string's length comes from result.ptr.
    return std::string(text, result.ptr);
}

std::string DecimalText::Shortest(double value) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
#endif

}  // namespace vb
