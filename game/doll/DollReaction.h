#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace vb {

template <class T>
class Fields;
class ItemWearable;
class Template;

// The doll's happy answers to the player: an item that pops on with a squash and a stretch
// when it is put on, and a cheer when a phase ends (hops that squash onto her feet, a blink and
// a shower of confetti and sparkles). A component on the doll template beside its
// DollController; every tween it starts ends with the doll and her items at rest.
class DollReaction : public Component {
public:
    // How far up and how squashed the doll is at `progress` (0 to 1) through a cheer of `hops`
    // hops: lift in multiples of the hop height, squash as a share of the squash depth (below
    // zero she stretches). Both are 0 at the start and the end.
    struct Pose {
        float lift = 0;
        float squash = 0;
    };
    static Pose CheerPose(float progress, int hops);

    static void DeclareFields(Fields<DollReaction>& fields);

    // The item squashes, stretches and settles at the scale it has now; a pop still under way
    // lands at once first.
    void PopItem(ItemWearable& item);
    // The end-of-phase cheer; one under way lands at once first.
    void Cheer();

private:
    void Blink();
    void ShowCheerEffect();
    void ApplyPose(Pose pose, Vector3 restPosition, Vector3 restScale);

    float _popAmount = 0.16f;
    float _popSeconds = 0.36f;
    float _cheerSeconds = 1.0f;
    int _cheerHops = 2;
    float _cheerHeight = 0.7f;
    float _cheerSquash = 0.07f;
    // Local height of the doll's feet: she squashes onto them, so they stay on the floor.
    float _groundY = -9.4f;
    float _blinkSeconds = 0.24f;
    std::shared_ptr<const Template> _cheerEffect;
    Vector3 _cheerEffectOffset;
    float _cheerEffectSeconds = 3.0f;
};

}  // namespace vb
