/*
 * Converts one JSON value to the type the caller asks for, choosing by the kind actually stored.
 * Numbers, flags and text convert into each other where they can, and the rest falls back to 0,
 * false or its JSON text. LongValue builds on DoubleValue and so shares its rules for text.
 */
#include "engine/services/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace vb {

double RemoteValue::DoubleValue() const {
    if (_value.is_number()) return _value.get<double>();
    if (_value.is_boolean()) return _value.get<bool>() ? 1 : 0;
    if (_value.is_string()) {
        const std::string text = _value.get<std::string>();
        char* end = nullptr;
        double parsed = std::strtod(text.c_str(), &end);
        // The whole text must be a finite number: "12" gives 12, while "12px", "" and "inf" give
        // 0.
        if (end != text.c_str() && *end == '\0' && std::isfinite(parsed)) return parsed;
    }
    return 0;
}

int64_t RemoteValue::LongValue() const {
    // Rounds towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    double value = std::trunc(DoubleValue());
    // Out-of-range numbers saturate instead of overflowing.
    constexpr double LIMIT = 9.0e18;
    // The limit lies below the int64_t maximum of about 9.22e18, which keeps the cast in range.
    value = std::clamp(value, -LIMIT, LIMIT);
    return static_cast<int64_t>(value);
}

bool RemoteValue::BooleanValue() const {
    if (_value.is_boolean()) return _value.get<bool>();
    if (_value.is_number()) return _value.get<double>() != 0;
    if (_value.is_string()) {
        std::string text = _value.get<std::string>();
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Other text is false, so the string "2" reads false although the number 2 reads true.
        return text == "true" || text == "1" || text == "yes" || text == "on";
    }
    return false;
}

std::string RemoteValue::StringValue() const {
    if (_value.is_string()) return _value.get<std::string>();
    // Without this case dump would return the word "null".
    if (_value.is_null()) return "";
    return _value.dump();
}

}  // namespace vb
