/*
 * Plays queued gestures as Input pointer calls. The public gesture methods only append; Step hands
 * the front gesture to Advance each frame and pops it once Advance reports it over. _started tells
 * whether the front gesture has its start time and start point yet, so both are taken when it
 * begins and not when it is queued. _position and _held follow the events sent, which lets Clear
 * lift the pointer where it really is.
 */
#include "engine/harness/GestureQueue.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace vb {

using Kind = GestureQueue::Gesture::Kind;

void GestureQueue::Press(Vector2 at) {
    _queue.push_back({Kind::PRESS, at, 0});
}

void GestureQueue::MoveTo(Vector2 to, float seconds) {
    _queue.push_back({Kind::MOVE, to, seconds});
}

void GestureQueue::Release() {
    _queue.push_back({Kind::RELEASE, {}, 0});
}

void GestureQueue::Pause(float seconds) {
    _queue.push_back({Kind::PAUSE, {}, seconds});
}

void GestureQueue::Tap(Vector2 at) {
    Press(at);
    Release();
}

void GestureQueue::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void GestureQueue::Clear() {
    _queue.clear();
    // Without this the next gesture queued would run on the dropped one's start time and start
    // point.
    _started = false;
    if (_held) {
        Input::PointerUp(_position);
        _held = false;
    }
}

void GestureQueue::Step() {
    // One pointer event a frame; a glide or a pause holds the queue until its time is up, and
    // a pause that is over lets the next gesture start in the same frame.
    while (!_queue.empty()) {
        Gesture& gesture = _queue.front();
        if (!_started) {
            _started = true;
            _startTime = Time::UnscaledTimePrecise();
            _from = _position;
        }
        if (!Advance(gesture)) return;
        const Kind kind = gesture.kind;
        _queue.pop_front();
        _started = false;
        if (kind != Kind::PAUSE) return;
    }
}

bool GestureQueue::Advance(Gesture& gesture) {
    const double elapsed = Time::UnscaledTimePrecise() - _startTime;
    switch (gesture.kind) {
        case Kind::PRESS:
            _position = gesture.to;
            _held = true;
            Input::PointerDown(_position);
            return true;
        case Kind::RELEASE:
            _held = false;
            Input::PointerUp(_position);
            return true;
        case Kind::MOVE: {
            // Half a second into a 2 s glide t is 0.25. The clamp keeps a late frame from
            // overshooting the target, and 0 s skips the division and arrives at once.
            const float t = gesture.seconds > 0
                                ? Mathf::Clamp01(static_cast<float>(elapsed / gesture.seconds))
                                : 1.0f;
            _position = Vector2::Lerp(_from, gesture.to, t);
            Input::PointerMove(_position);
            return t >= 1.0f;
        }
        case Kind::PAUSE:
            // The slack lets a pause end on its frame when the clock difference falls a hair
            // short, such as 0.4999999 for 0.5.
            return elapsed + 1e-6 >= gesture.seconds;
    }
    return true;
}

}  // namespace vb
