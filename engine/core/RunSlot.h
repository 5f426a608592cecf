#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Engine.h"

namespace vb {

// One process-wide value (a sink, a set of rules) for the engine run it was set in: a new run,
// as tests start many, begins without it. Whoever set it is its owner, and only the owner
// clears it again, so one going away late never clears the value of the one after it.
template <class T>
class RunSlot {
public:
    const T& Get() {
        Refresh();
        return _value;
    }
    void Set(T value, const void* owner) {
        Refresh();
        _value = std::move(value);
        _owner = owner;
    }
    void Clear(const void* owner) {
        Refresh();
        if (_owner != owner) return;
        _value = T{};
        _owner = nullptr;
    }

private:
    void Refresh() {
        if (_generation == Engine::Generation()) return;
        _value = T{};
        _owner = nullptr;
        _generation = Engine::Generation();
    }

    T _value{};
    const void* _owner = nullptr;
    uint64_t _generation = 0;
};

}  // namespace vb
