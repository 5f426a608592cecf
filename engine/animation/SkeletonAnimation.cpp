/*
 * Plays one named clip at a time and reports when it ends. SetAnimation binds the clip and resets
 * the playback state; Advance then moves the time, applies the pose, detects an end and calls the
 * callback last. A looping time is folded back into the clip after each step, while a single play
 * is held at its duration and marked complete.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vb {

namespace {
const std::string NONE;
}  // namespace

void SkeletonAnimation::AddAnimation(std::shared_ptr<const AnimationClip> clip) {
    if (clip) _animations.push_back(std::move(clip));
}

void SkeletonAnimation::AddAnimation(AnimationClip clip) {
    AddAnimation(std::make_shared<const AnimationClip>(std::move(clip)));
}

bool SkeletonAnimation::HasAnimation(const std::string& name) const {
    return Find(name) != nullptr;
}

// The pointer refers into the list itself, so adding an animation may invalidate it; use it at
// once.
const std::shared_ptr<const AnimationClip>* SkeletonAnimation::Find(const std::string& name) const {
    for (const auto& clip : _animations)
        if (clip->name == name) return &clip;
    return nullptr;
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    _startingChecked = true;  // an explicit choice wins over the starting animation
    if (track != 0) {
        Log::Line(Name() + ":SkeletonAnimation: track " + std::to_string(track) +
                  ": only track 0 plays; \"" + name + "\" is not set");
        return false;
    }
    const auto* clip = Find(name);
    if (!clip) {
        Log::Line(Name() + ":SkeletonAnimation: no animation named \"" + name + "\"");
        return false;
    }
    _binding.Bind(GetGameObject(), *clip, Name() + ":SkeletonAnimation");
    _loop = loop;
    _time = 0;
    _completed = false;
    ++_playSerial;
    return true;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track != 0) return;
    // A fresh binding holds no clip, which makes Advance return early and CurrentAnimation give
    // the empty name.
    _binding = ClipBinding{};
    _time = 0;
    _completed = false;
    ++_playSerial;
}

const std::string& SkeletonAnimation::CurrentAnimation() const {
    return _binding.Clip() ? _binding.Clip()->name : NONE;
}

float SkeletonAnimation::TrackTime() const {
    if (!_binding.Clip()) return 0;
    float duration = _binding.Clip()->Duration();
    if (_loop && duration > 0) return std::fmod(_time, duration);
    return _time;
}

void SkeletonAnimation::SetStartingAnimation(std::string name, bool loop) {
    _startingAnimation = std::move(name);
    _startingLoop = loop;
}

void SkeletonAnimation::Advance(float deltaTime) {
    if (!_startingChecked) {
        _startingChecked = true;
        if (!_startingAnimation.empty()) SetAnimation(0, _startingAnimation, _startingLoop);
    }
    if (!_binding.Clip()) return;
    float duration = _binding.Clip()->Duration();
    // Kept so that the loop test below can tell whether this step crossed a loop boundary.
    float before = _time;
    if (!_completed) _time += deltaTime * _timeScale;
    // Clamped before posing, so a single play ends exactly on its last pose however long the final
    // step was.
    if (!_loop && _time > duration) _time = duration;
    _binding.Apply(TrackTime());

    bool ended = false;
    if (_loop) {
        // With a duration of 2, going from 1.9 to 2.1 raises the floor from 0 to 1 and counts as
        // an end. A step across several loops still counts once, and a clip without duration never
        // ends while looping.
        ended = duration > 0 && std::floor(_time / duration) > std::floor(before / duration);
    } else if (!_completed && _time >= duration) {
        _completed = true;
        ended = true;
    }
    // Must come before the callback, which may set another animation whose time this would
    // otherwise change.
    if (_loop && duration > 0) _time = std::fmod(_time, duration);  // keeps float precision
    // The callback may start another animation; that one is left as it was set.
    if (ended && _onComplete) {
        // Copied because the callback may bind another clip and release this one, while it still
        // holds a reference to the name.
        std::string name = _binding.Clip()->name;
        _onComplete(name);
    }
}

}  // namespace vb
