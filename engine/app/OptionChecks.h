#pragma once

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace vb {

// The checks the game's command-line options share, for CommandLine and for the parts that
// declare options of their own.
struct OptionChecks {
    // Whole numbers in plain decimal digits: the parser underneath would read "010" as octal,
    // "0x10" as hexadecimal and "-1" as a huge unsigned number. No option takes a negative one.
    static CLI::Validator Decimal() {
        return CLI::Validator(
            [](std::string& text) -> std::string {
                if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
                    return "not a whole number of plain digits: " + text;
                // The conversion after this would clamp a larger number to the largest it holds.
                uint64_t value = 0;
                if (std::from_chars(text.data(), text.data() + text.size(), value).ec !=
                    std::errc())
                    return "too large a number: " + text;
                text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
                return {};
            },
            "", "decimal");
    }

    static CLI::Validator NotEmpty() {
        return CLI::Validator(
            [](std::string& text) { return text.empty() ? std::string("must not be empty") : ""; },
            "", "not empty");
    }

    // The help says the range in its own words; the checks' own descriptions would clutter it.
    template <class T>
    static CLI::Validator Within(T min, T max) {
        CLI::Validator range = CLI::Range(min, max);
        range.description("");
        return range;
    }
};

}  // namespace vb
