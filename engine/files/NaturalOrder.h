#pragma once

#include <string_view>

namespace vb {

// The order in which folder listings are shown and loaded: text compared byte by byte, but a run
// of digits compared as a number, so "Doll_9" comes before "Doll_10". Names that differ only in
// leading zeros ("a01", "a1") are then ordered by plain byte order, so the order is total and a
// listing never depends on the file system.
[[nodiscard]] bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace vb
