#pragma once

#include <string>
#include <vector>

namespace vb {

// The value an animation track drives on its target object.
enum class AnimatedProperty { POSITION_X, POSITION_Y, ROTATION_Z, SCALE_X, SCALE_Y, ALPHA };

// How a key moves on to the next one.
enum class KeyInterpolation { LINEAR, STEP, SMOOTH };

// One key of a track: a value at a time (seconds from the start of the animation).
struct Keyframe {
    float time = 0;
    float value = 0;
    KeyInterpolation toNext = KeyInterpolation::LINEAR;
};

// The keys of one property of one object, found by its path under the animated object
// ("" is the object itself, "arm/hand" a grandchild). Keys are kept in time order. Plain data,
// owned by its AnimationClip.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::POSITION_X;
    std::vector<Keyframe> keys;

    // The value at a time: the first key's before it, the last key's after it.
    float Sample(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace vb
