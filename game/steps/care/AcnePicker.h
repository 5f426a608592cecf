#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/steps/care/SpotTreatment.h"

namespace vb {

template <class T>
class Fields;
class GameObject;
class SkeletonAnimation;
class Transform;

// The acne-picking mini-game: the tweezers glide after the finger, and each pimple they reach
// pops (its animation plays, a sound, a vibration) and fades away; when every pimple is gone the
// step sparkles and moves on. The root component of its step template; owned by the step object.
class AcnePicker : public SpotTreatment {
public:
    static void DeclareFields(Fields<AcnePicker>& fields);

    int PickCount() const { return TreatedCount(); }

protected:
    Transform* Tool() const override { return _picker.Get(); }
    int SpotCount() const override { return static_cast<int>(_acneSpot.size()); }
    std::optional<Vector3> Treat(int index, std::function<void()> done) override;
    float TipOffset() const override;

private:
    Ref<Transform> _picker;
    std::vector<Ref<GameObject>> _acneSpot;
    std::vector<Ref<SkeletonAnimation>> _animation;
};

}  // namespace vb
