#pragma once

#include <string>

namespace vb {

// A reference inside a template as authored: the object's path from the template root ("Head",
// "Slots/Hair", "." for the root itself) and, for a component reference, the component type
// (empty: the first component of the field's type).
struct ObjectPath {
    std::string object;
    std::string component;

    bool operator==(const ObjectPath&) const = default;
};

}  // namespace vb
