#pragma once

#include <string>

namespace vb {

// The shortest decimal text that reads back as the same number. Where the standard library
// has no floating-point to_chars (the browser build's), the shortest of the correctly rounded
// precisions that reads back is the same decimal.
class DecimalText {
public:
    static std::string Shortest(float value);
    static std::string Shortest(double value);
};

}  // namespace vb
