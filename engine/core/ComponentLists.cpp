#include "engine/core/ComponentLists.h"

#include <algorithm>

namespace vb {

ComponentLists::List& ComponentLists::ListAt(size_t id) {
    if (id >= _lists.size()) _lists.resize(id + 1);
    return _lists[id];
}

void ComponentLists::Compact(const std::vector<Component*>& registry) {
    if (_lists.empty()) return;
    // The slot each kept component moves to: the number of kept ones before it.
    _moved.resize(registry.size() + 1);
    size_t kept = 0;
    for (size_t i = 0; i < registry.size(); ++i) {
        _moved[i] = kept;
        if (registry[i]) ++kept;
    }
    _moved[registry.size()] = kept;
    for (List& list : _lists) {
        std::erase_if(list.entries, [&](const Entry& e) { return registry[e.slot] == nullptr; });
        for (Entry& e : list.entries) e.slot = _moved[e.slot];
        list.scanned = _moved[std::min(list.scanned, registry.size())];
    }
}

}  // namespace vb
