/*
 * Gives a clip's playing time: a positive length wins, otherwise the latest track end, or 0
 * without tracks.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace vb {

float AnimationClip::Duration() const {
    if (length > 0) return length;
    float end = 0;
    for (const AnimationTrack& track : tracks) end = std::max(end, track.EndTime());
    return end;
}

}  // namespace vb
