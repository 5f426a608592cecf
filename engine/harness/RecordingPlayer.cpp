/*
 * Sends recorded events back into Input, and focus changes through RunControl, by frame number.
 * _next is the first event not yet sent and only moves forward, which needs events in frame order,
 * as InputRecording::Parse demands.
 */
#include "engine/harness/RecordingPlayer.h"

#include "engine/app/RunControl.h"
#include "engine/core/Input.h"

namespace vb {

void RecordingPlayer::Step() {
    using Kind = InputRecording::Event::Kind;
    const auto& events = _recording.events;
    const int64_t frame = _control.FrameNumber();
    // With events in frames 5, 5 and 8, the step in frame 5 sends two and stops at the third.
    for (; _next < events.size() && events[_next].frame <= frame; ++_next) {
        const InputRecording::Event& e = events[_next];
        switch (e.kind) {
            case Kind::DOWN:
                Input::PointerDown(e.position);
                break;
            case Kind::MOVE:
                Input::PointerMove(e.position);
                break;
            case Kind::UP:
                Input::PointerUp(e.position);
                break;
            case Kind::FOCUS_LOST:
            case Kind::FOCUS_GAINED:
                _control.SendFocus(e.kind == Kind::FOCUS_GAINED);
                break;
            case Kind::WHEEL:
                Input::Scroll(e.position);
                break;
            case Kind::BACK:
                Input::PressBack();
                break;
        }
    }
}

InputDriver::State RecordingPlayer::GetState() const {
    // The end frame decides, not the last event, so quiet frames at the end of the run are played
    // too.
    return _control.FrameNumber() >= _recording.endFrame ? State::FINISHED : State::RUNNING;
}

}  // namespace vb
