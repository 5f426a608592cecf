#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace vb {

// Every input event of a run with the frame it arrived in, and the frame the run ended on: what
// `--record` writes and `--replay` plays back. The text form is one event a line,
// "FRAME down|move|up X Y", "FRAME wheel DX DY", "FRAME back", "FRAME focus lost|gained", and
// last "FRAME end"; coordinates and wheel steps keep every bit of their float value.
struct InputRecording {
    struct Event {
        enum class Kind { DOWN, MOVE, UP, FOCUS_LOST, FOCUS_GAINED, WHEEL, BACK };
        int64_t frame = 0;
        Kind kind = Kind::MOVE;
        Vector2 position;  // WHEEL: the steps
    };

    // Hours of play; a bigger file is not a recording.
    static constexpr std::size_t MAX_BYTES = 64u << 20;

    std::vector<Event> events;
    int64_t endFrame = -1;  // -1: the run has not ended

    std::string Serialize() const;
    // False, with the first bad line in `error`, when the text is not a recording.
    [[nodiscard]] static bool Parse(const std::string& text, InputRecording& out,
                                    std::string& error);
    // Parse of a regular file of at most MAX_BYTES.
    [[nodiscard]] static bool Load(const std::string& path, InputRecording& out,
                                   std::string& error);
};

}  // namespace vb
