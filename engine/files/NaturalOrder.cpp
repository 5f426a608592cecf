#include "engine/files/NaturalOrder.h"

#include <cstddef>

namespace vb {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Compares the digit runs starting at a[i] and b[j] as numbers (of any length, no overflow) and
// moves both indices past their runs. Returns <0, 0 or >0.
int CompareNumbers(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j) {
    while (i < a.size() && a[i] == '0') ++i;
    while (j < b.size() && b[j] == '0') ++j;
    std::size_t aStart = i;
    std::size_t bStart = j;
    while (i < a.size() && IsDigit(a[i])) ++i;
    while (j < b.size() && IsDigit(b[j])) ++j;
    std::size_t aLength = i - aStart;
    std::size_t bLength = j - bStart;
    if (aLength != bLength) return aLength < bLength ? -1 : 1;
    return a.substr(aStart, aLength).compare(b.substr(bStart, bLength));
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            int order = CompareNumbers(a, i, b, j);
            if (order != 0) return order < 0;
            continue;
        }
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[j]);
        if (ca != cb) return ca < cb;
        ++i;
        ++j;
    }
    if ((i < a.size()) != (j < b.size())) return j < b.size();
    // Equal as numbers and text: only leading zeros differ. Byte order keeps the order total.
    return a < b;
}

}  // namespace vb
