/*
 * Demangles a type's name and keeps what follows the last "::", so vb::Transform becomes
 * Transform; if demangling fails, the raw name is used.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vb {

std::string DemangledTypeName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && raw) ? raw.get() : info.name();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace vb
