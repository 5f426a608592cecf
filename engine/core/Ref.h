#pragma once

#include <cassert>
#include <memory>

#include "engine/core/Object.h"

namespace vb {

// A checked weak reference to a scene object or component: empty once the target is
// destroyed, so a replaced step or item can never be used after it is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Reset(other.Get()); }

    T* Get() const { return (_target && !_life.expired()) ? _target : nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target && "Ref: the target is empty or destroyed; test it before use");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset(T* target = nullptr) {
        _target = target;
        _life =
            target ? static_cast<const Object*>(target)->LifeToken() : std::weak_ptr<const void>{};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace vb
