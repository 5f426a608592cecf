#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vb {

// A list of listeners an interface element calls (a button's click, a drop-down's change).
// Listeners run on a copy of the list, so one may add or remove listeners while it runs.
// Owned by the element that raises it.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        _listeners.emplace_back(_nextId, std::move(listener));
        return _nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        auto listeners = _listeners;
        for (auto& [id, listener] : listeners)
            if (listener) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextId = 1;
};

}  // namespace vb
