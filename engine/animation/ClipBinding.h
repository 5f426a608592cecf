#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace vb {

class GameObject;

// Sets the opacity of an animated object; the rendering side plugs it in, since only it knows
// what draws an object. Without one, alpha tracks do nothing.
using AlphaSetter = std::function<void(GameObject& target, float alpha)>;

// One clip fastened to the objects it animates under a root object: each track's path is
// resolved once, and Apply poses them at a time. Owned by the player that plays the clip.
class ClipBinding {
public:
    static void SetAlphaSetter(AlphaSetter setter);

    // Resolves the clip's paths under root; a path that names no object is logged once (with
    // `owner` naming who asked) and its track is skipped.
    void Bind(GameObject& root, std::shared_ptr<const AnimationClip> clip,
              const std::string& owner);
    const std::shared_ptr<const AnimationClip>& Clip() const { return _clip; }
    void Apply(float time) const;

private:
    std::shared_ptr<const AnimationClip> _clip;
    std::vector<Ref<GameObject>> _targets;  // one per track
};

}  // namespace vb
