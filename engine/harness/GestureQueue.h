#pragma once

#include <deque>

#include "engine/math/Vector2.h"

namespace vb {

// A queue of pointer gestures played out over frames with the same pointer events a finger
// makes: press, glide to a point over some seconds, release, pause. Stepped once a frame in the
// input step (by its owner); every gesture takes at least one frame, so each edge is seen.
class GestureQueue {
public:
    void Press(Vector2 at);
    // A straight glide from wherever the pointer is then, one move a frame; 0 s jumps.
    void MoveTo(Vector2 to, float seconds);
    void Release();
    void Pause(float seconds);
    // Press, one frame held, release.
    void Tap(Vector2 at);
    // Press at `from`, glide to `to`, release.
    void Drag(Vector2 from, Vector2 to, float seconds);

    // Feeds this frame's part of the current gesture; call once a frame.
    void Step();
    bool IsIdle() const { return _queue.empty(); }
    // Drops what is queued; a held pointer is released.
    void Clear();
    bool IsHeld() const { return _held; }
    Vector2 Position() const { return _position; }

    struct Gesture {
        enum class Kind { PRESS, MOVE, RELEASE, PAUSE };
        Kind kind;
        Vector2 to;
        float seconds = 0;
    };

private:
    // True when the gesture is over.
    bool Advance(Gesture& gesture);

    std::deque<Gesture> _queue;
    bool _started = false;
    double _startTime = 0;
    Vector2 _from;
    Vector2 _position;
    bool _held = false;
};

}  // namespace vb
