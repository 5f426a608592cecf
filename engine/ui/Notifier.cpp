#include "engine/ui/Notifier.h"

#include "engine/core/RunSlot.h"

namespace vb {

namespace {
RunSlot<Notifier::Sink>& Held() {
    static RunSlot<Notifier::Sink> slot;
    return slot;
}
}  // namespace

void Notifier::Tell(const std::string& message) {
    // A copy: the sink may set another sink while it runs.
    if (Sink sink = Held().Get()) sink(message);
}

void Notifier::SetSink(Sink sink, const void* owner) {
    Held().Set(std::move(sink), owner);
}

void Notifier::ClearSink(const void* owner) {
    Held().Clear(owner);
}

}  // namespace vb
