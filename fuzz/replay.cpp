// The replay reader: any text is refused with a reason, or gives events in frame order that
// end no earlier than the last of them, with finite positions, and writes back to the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/harness/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    vb::InputRecording recording;
    std::string error;
    if (!vb::InputRecording::Parse(text, recording, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    int64_t frame = 0;
    for (const vb::InputRecording::Event& e : recording.events) {
        if (e.frame < frame || !std::isfinite(e.position.x) || !std::isfinite(e.position.y))
            __builtin_trap();
        frame = e.frame;
    }
    if (recording.endFrame < frame) __builtin_trap();
    vb::InputRecording again;
    if (!vb::InputRecording::Parse(recording.Serialize(), again, error) ||
        again.Serialize() != recording.Serialize())
        __builtin_trap();
    return 0;
}
