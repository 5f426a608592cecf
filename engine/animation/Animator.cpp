/*
 * Keeps one playback position and turns elapsed time into poses: Play finds a clip by name and
 * binds it to the object, then Advance moves the position, wraps it into the clip and has the
 * binding apply it. A clip must be added before Play can find it.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vb {

namespace {
const std::string NONE;
}  // namespace

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (clip) _clips.push_back(std::move(clip));
}

void Animator::AddClip(AnimationClip clip) {
    AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
}

bool Animator::Play(const std::string& name) {
    // Keeps the first Advance from replacing this choice with the default clip.
    _started = true;
    for (const auto& clip : _clips) {
        if (clip->name != name) continue;
        _binding.Bind(GetGameObject(), clip, Name() + ":Animator");
        _time = 0;
        return true;
    }
    Log::Line(Name() + ":Animator: no clip named \"" + name + "\"");
    return false;
}

const std::string& Animator::CurrentClip() const {
    return _binding.Clip() ? _binding.Clip()->name : NONE;
}

float Animator::Time() const {
    return _time;
}

void Animator::Advance(float deltaTime) {
    if (!_started) {
        _started = true;
        if (!_defaultClip.empty())
            Play(_defaultClip);
        else if (!_clips.empty())
            Play(_clips.front()->name);
    }
    if (!_binding.Clip()) return;
    float duration = _binding.Clip()->Duration();
    _time += deltaTime * _speed;
    if (duration > 0) {
        // With a duration of 2, a time of 2.5 wraps to 0.5; -0.5 keeps its sign through fmod and
        // then becomes 1.5.
        _time = std::fmod(_time, duration);
        if (_time < 0) _time += duration;  // a negative speed plays backwards
    } else {
        _time = 0;
    }
    _binding.Apply(_time);
}

}  // namespace vb
