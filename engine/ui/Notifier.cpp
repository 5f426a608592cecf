#include "engine/ui/Notifier.h"

#include "engine/core/Engine.h"

namespace vb {

namespace {

// The sink of the engine run it was set in: tests start many runs in one process.
struct Current {
    Notifier::Sink sink;
    const void* owner = nullptr;
    uint64_t generation = 0;
};

Current& Held() {
    static Current current;
    if (current.generation != Engine::Generation()) current = {{}, nullptr, Engine::Generation()};
    return current;
}

}  // namespace

void Notifier::Tell(const std::string& message) {
    // A copy: the sink may set another sink while it runs.
    if (Sink sink = Held().sink) sink(message);
}

void Notifier::SetSink(Sink sink, const void* owner) {
    Held().sink = std::move(sink);
    Held().owner = owner;
}

void Notifier::ClearSink(const void* owner) {
    if (Held().owner == owner) Held() = {{}, nullptr, Engine::Generation()};
}

}  // namespace vb
