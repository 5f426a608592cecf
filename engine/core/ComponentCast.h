#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace vb {

class Component;

// A component seen as T, as dynamic_cast answers, for the lookups that run for every object of
// a screen every frame (a canvas walk asks each node for its rect, group and mask). The answer
// depends only on the component's own class, so it is worked out once per class and kept in a
// small per-thread table: the same class again costs a table look-up rather than a walk of
// the class tree.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool match = false;
    };
    constexpr std::uintptr_t SLOTS = 32;
    thread_local Slot slots[SLOTS];
    const std::type_info* type = &typeid(*component);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % SLOTS];
    char* base = reinterpret_cast<char*>(component);
    if (slot.type != type) {
        T* cast = dynamic_cast<T*>(component);
        slot = {type, cast ? reinterpret_cast<char*>(cast) - base : 0, cast != nullptr};
    }
    return slot.match ? reinterpret_cast<T*>(base + slot.offset) : nullptr;
}

}  // namespace vb
