#pragma once

#include <functional>
#include <string>

namespace vb {

// How the data, store and service layers tell the player something short ("Insufficient
// Storage Available") without knowing who shows it: the interface sets the one sink while it
// lives, and a message told with no sink set is dropped, as nobody could see it.
class Notifier {
public:
    using Sink = std::function<void(const std::string& message)>;

    static void Tell(const std::string& message);
    // The owner is whoever set the sink: only it clears it again.
    static void SetSink(Sink sink, const void* owner);
    static void ClearSink(const void* owner);
};

}  // namespace vb
