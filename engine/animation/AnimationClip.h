#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationTrack.h"

namespace vb {

// A named animation: keyframe tracks on the animated object and its children. Plain data,
// shared read-only by the players that use it (std::shared_ptr<const AnimationClip>).
struct AnimationClip {
    std::string name;
    // Seconds; 0 means "until the last key of any track".
    float length = 0;
    std::vector<AnimationTrack> tracks;

    float Duration() const;
};

}  // namespace vb
