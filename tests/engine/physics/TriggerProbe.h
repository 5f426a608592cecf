#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

namespace vb::test {

// Writes "object enter other" / "object exit other" (and, when asked, "object update") into a
// shared journal, so a test reads the order of trigger callbacks.
class TriggerProbe : public Component {
public:
    static inline std::vector<std::string>* journal = nullptr;
    bool recordUpdates = false;
    // Run from inside the enter callback, to change the scene in the middle of the phase.
    std::function<void(Collider2D& other)> onEnter;

protected:
    void Write(const std::string& line) {
        if (journal) journal->push_back(Name() + " " + line);
    }
    void OnTriggerEnter(Collider2D& other) override {
        Write("enter " + other.Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider2D& other) override { Write("exit " + other.Name()); }
    void OnUpdate() override {
        if (recordUpdates) Write("update");
    }
};

}  // namespace vb::test
