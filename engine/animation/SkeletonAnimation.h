#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipBinding.h"

namespace vb {

// A character animation: a set of named animations over the object's children, one of them
// playing on track 0 (looping or once), advanced by the game time x its own time scale
// (0 freezes it on its current pose). A completion callback hears each end of the animation:
// once for a single play, at every loop for a looping one. Owned by its GameObject.
class SkeletonAnimation final : public AnimationPlayer {
public:
    using CompleteCallback = std::function<void(const std::string& animation)>;

    void AddAnimation(std::shared_ptr<const AnimationClip> clip);
    void AddAnimation(AnimationClip clip);
    bool HasAnimation(const std::string& name) const;

    // Plays `name` from its start on `track` (only track 0 exists). An unknown name or another
    // track logs a line and changes nothing; false then.
    bool SetAnimation(int track, const std::string& name, bool loop);
    // Stops the track; the objects keep their last pose.
    void ClearTrack(int track);

    // The animation on track 0 ("" when none).
    const std::string& CurrentAnimation() const;
    bool IsLooping() const { return _loop; }
    // Seconds played of the current animation (within the current loop when looping).
    float TrackTime() const;
    // A single-play animation has reached its end.
    bool IsComplete() const { return _completed; }

    float TimeScale() const { return _timeScale; }
    // 0 freezes the animation; negative values count as 0.
    void SetTimeScale(float timeScale) { _timeScale = timeScale < 0 ? 0 : timeScale; }
    void SetCompleteCallback(CompleteCallback callback) { _onComplete = std::move(callback); }

    // What plays from the first frame when nothing else was set.
    const std::string& StartingAnimation() const { return _startingAnimation; }
    bool StartingLoop() const { return _startingLoop; }
    void SetStartingAnimation(std::string name, bool loop);

protected:
    void Advance(float deltaTime) override;

private:
    const std::shared_ptr<const AnimationClip>* Find(const std::string& name) const;

    std::vector<std::shared_ptr<const AnimationClip>> _animations;
    std::string _startingAnimation;
    bool _startingLoop = false;
    bool _startingChecked = false;
    float _timeScale = 1;
    CompleteCallback _onComplete;

    ClipBinding _binding;
    bool _loop = false;
    float _time = 0;
    bool _completed = false;
    uint64_t _playSerial = 0;  // changes with every SetAnimation / ClearTrack
};

}  // namespace vb
