#pragma once

#include <string>
#include <typeinfo>

namespace vb {

// The plain class name of a type (no namespace), for object names and log lines.
std::string DemangledTypeName(const std::type_info& info);

template <class T>
std::string TypeNameOf() {
    return DemangledTypeName(typeid(T));
}

}  // namespace vb
