#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipBinding.h"

namespace vb {

// A simple looping animation: one of its clips plays over and over at a playback speed (0
// freezes it), from the default clip (or the first) unless Play picks another. Owned by its
// GameObject.
class Animator final : public AnimationPlayer {
public:
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(AnimationClip clip);

    // Restarts the named clip from its beginning; an unknown name logs a line and returns false.
    bool Play(const std::string& name);
    // The clip playing ("" before the first frame or when there is none).
    const std::string& CurrentClip() const;
    // Seconds into the current loop.
    float Time() const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    const std::string& DefaultClip() const { return _defaultClip; }
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }

protected:
    void Advance(float deltaTime) override;

private:
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::string _defaultClip;
    float _speed = 1;
    bool _started = false;
    ClipBinding _binding;
    float _time = 0;
};

}  // namespace vb
