/*
 * Gathers input events in memory, each stamped with the frame number at its arrival, and writes
 * them in one go in Finish. Pointer events come through an observer set on Input, the others
 * through Delivered and FocusSent.
 */
#include "engine/harness/InputRecorder.h"

#include "engine/app/RunControl.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/storage/AtomicFile.h"

namespace vb {

using Kind = InputRecording::Event::Kind;

InputRecorder::InputRecorder(std::string path, RunControl& control)
    : _path(std::move(path)), _control(control) {
    // The observer holds `this`, so it has to come off before the recorder is gone; Finish or the
    // destructor sees to that.
    Input::SetObserver([this](Input::PointerEvent event, Vector2 position) {
        Add(event == Input::PointerEvent::DOWN ? Kind::DOWN
            : event == Input::PointerEvent::UP ? Kind::UP
                                               : Kind::MOVE,
            position);
    });
}

InputRecorder::~InputRecorder() {
    // After Finish the observer is already off, and clearing it again could remove one set since.
    // Without Finish no file is written.
    if (!_finished) Input::SetObserver({});
}

void InputRecorder::Add(Kind kind, Vector2 position) {
    _recorded.events.push_back({_control.FrameNumber(), kind, position});
}

// The pointer is recorded as Input sees it; the wheel and the back key here.
void InputRecorder::Delivered(const PlatformEvent& event) {
    if (event.type == PlatformEvent::Type::WHEEL) Add(Kind::WHEEL, event.scroll);
    if (event.type == PlatformEvent::Type::BACK) Add(Kind::BACK, event.scroll);
}

void InputRecorder::FocusSent(bool focused) {
    Add(focused ? Kind::FOCUS_GAINED : Kind::FOCUS_LOST, {});
}

void InputRecorder::Finish() {
    if (_finished) return;
    _finished = true;
    Input::SetObserver({});
    // Set before Serialize, which writes the end line only for a known end frame; Parse refuses a
    // recording without one.
    _recorded.endFrame = _control.FrameNumber();
    if (!AtomicFile::Write(_path, _recorded.Serialize()))
        Log::Error("velvetbloom: cannot write the recording " + _path);
}

}  // namespace vb
