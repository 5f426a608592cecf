/*
 * Turns a time into a value by finding the two keys around it and blending them as the earlier one
 * asks.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace vb {

float AnimationTrack::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave a time strictly between the first and last key, so both neighbours
    // exist. With keys at 1 and 3, time 2 gives t = 0.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1;
    switch (a.toNext) {
        case KeyInterpolation::STEP:
            return a.value;
        case KeyInterpolation::SMOOTH:
            return Mathf::SmoothStep(a.value, b.value, t);
        case KeyInterpolation::LINEAR:
            break;
    }
    return Mathf::LerpUnclamped(a.value, b.value, t);
}

}  // namespace vb
