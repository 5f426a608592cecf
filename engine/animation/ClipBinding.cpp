/*
 * Poses objects from a clip in two stages. Bind walks each track's path through the transform tree
 * once and stores the object found; Apply then samples each track and writes the value into that
 * object's transform, or hands it to the alpha setter shared by all bindings. Binding again
 * replaces the earlier clip and targets.
 */
#include "engine/animation/ClipBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace vb {

namespace {
// A function-local static is built on first use, so the setter can be installed even during static
// initialisation.
AlphaSetter& TheAlphaSetter() {
    static AlphaSetter setter;
    return setter;
}

GameObject* Resolve(GameObject& root, const std::string& path) {
    Transform* at = &root.GetTransform();
    size_t begin = 0;
    while (at && begin < path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        // Empty pieces are skipped, so "arm//hand" resolves like "arm/hand" and "" stays at the
        // root. A failed Find ends the loop with null.
        if (end > begin) at = at->Find(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return at ? &at->GetGameObject() : nullptr;
}
}  // namespace

void ClipBinding::SetAlphaSetter(AlphaSetter setter) {
    TheAlphaSetter() = std::move(setter);
}

void ClipBinding::Bind(GameObject& root, std::shared_ptr<const AnimationClip> clip,
                       const std::string& owner) {
    _clip = std::move(clip);
    _targets.clear();
    if (!_clip) return;
    _targets.reserve(_clip->tracks.size());
    for (const AnimationTrack& track : _clip->tracks) {
        GameObject* target = Resolve(root, track.path);
        if (!target)
            Log::Line(owner + ": animation \"" + _clip->name + "\": no object at \"" + track.path +
                      "\"; its track is skipped");
        // A null target is stored too: Apply pairs targets and tracks by index, and leaving one
        // out would shift all later tracks onto the wrong objects.
        _targets.emplace_back(target);
    }
}

void ClipBinding::Apply(float time) const {
    if (!_clip) return;
    for (size_t i = 0; i < _targets.size(); ++i) {
        GameObject* target = _targets[i].Get();
        if (!target) continue;
        const AnimationTrack& track = _clip->tracks[i];
        float v = track.Sample(time);
        Transform& t = target->GetTransform();
        // Read afresh for each track, since a track replaces a single component. When one object
        // has both X and Y tracks, the second write must start from the result of the first.
        Vector3 p = t.LocalPosition();
        Vector3 s = t.LocalScale();
        Vector3 r = t.LocalEulerAngles();
        switch (track.property) {
            case AnimatedProperty::POSITION_X:
                t.SetLocalPosition({v, p.y, p.z});
                break;
            case AnimatedProperty::POSITION_Y:
                t.SetLocalPosition({p.x, v, p.z});
                break;
            case AnimatedProperty::ROTATION_Z:
                t.SetLocalEulerAngles({r.x, r.y, v});
                break;
            case AnimatedProperty::SCALE_X:
                t.SetLocalScale({v, s.y, s.z});
                break;
            case AnimatedProperty::SCALE_Y:
                t.SetLocalScale({s.x, v, s.z});
                break;
            case AnimatedProperty::ALPHA:
                if (TheAlphaSetter()) TheAlphaSetter()(*target, v);
                break;
        }
    }
}

}  // namespace vb
