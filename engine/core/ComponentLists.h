#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace vb {

class Component;

// Per-type lists of the registered components, so that a search by type walks its matches
// rather than casting every component in the registry. A type's list is made by one scan the
// first time it is asked for and then takes in the components registered since, each cast
// once; a list keeps registry order. Slots emptied by destroyed components are skipped, and
// dropped when the registry is compacted. Owned by the Engine, so a new engine starts empty.
class ComponentLists {
public:
    // A registered component of the list's type: its registry slot and itself as that type.
    struct Entry {
        size_t slot;
        void* match;
    };

    // The list for T, brought up to date with `registry`; its entries may name emptied slots.
    template <class T>
    const std::vector<Entry>& Of(const std::vector<Component*>& registry);
    // The registry is about to drop its empty slots, keeping the order of the others.
    void Compact(const std::vector<Component*>& registry);

private:
    struct List {
        size_t scanned = 0;  // registry slots already looked at
        std::vector<Entry> entries;
    };

    template <class T>
    static size_t TypeId() {
        static const size_t id = _nextTypeId.fetch_add(1);
        return id;
    }
    List& ListAt(size_t id);

    static inline std::atomic<size_t> _nextTypeId{0};
    std::vector<List> _lists;
    std::vector<size_t> _moved;
};

template <class T>
const std::vector<ComponentLists::Entry>& ComponentLists::Of(
    const std::vector<Component*>& registry) {
    List& list = ListAt(TypeId<T>());
    for (; list.scanned < registry.size(); ++list.scanned) {
        if (T* match = dynamic_cast<T*>(registry[list.scanned]))
            list.entries.push_back({list.scanned, match});
    }
    return list.entries;
}

}  // namespace vb
