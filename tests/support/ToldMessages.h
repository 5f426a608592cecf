#pragma once

#include <string>
#include <vector>

#include "engine/ui/Notifier.h"

namespace vb::test {

// Collects what the game tells the player through the Notifier while it lives. A sink belongs
// to the engine run it was set in: make it after the test's engine, and Listen again after
// making a new one.
class ToldMessages {
public:
    ToldMessages() { Listen(); }
    void Listen() {
        Notifier::SetSink([this](const std::string& message) { _messages.push_back(message); },
                          this);
    }
    ~ToldMessages() { Notifier::ClearSink(this); }
    ToldMessages(const ToldMessages&) = delete;
    ToldMessages& operator=(const ToldMessages&) = delete;

    const std::vector<std::string>& All() const { return _messages; }
    int Count() const { return static_cast<int>(_messages.size()); }

private:
    std::vector<std::string> _messages;
};

}  // namespace vb::test
