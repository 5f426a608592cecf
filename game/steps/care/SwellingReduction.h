#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/steps/care/SpotTreatment.h"

namespace vb {

template <class T>
class Fields;
class GameObject;
class Transform;

// The swelling mini-game: the cotton swab glides after the finger and dabs medicine on each
// swelling it reaches, which then shrinks away; when every swelling is gone the step sparkles
// and moves on. The root component of its step template; owned by the step object.
class SwellingReduction : public SpotTreatment {
public:
    static void DeclareFields(Fields<SwellingReduction>& fields);

    int PickCount() const { return TreatedCount(); }

protected:
    Transform* Tool() const override { return _qtip.Get(); }
    int SpotCount() const override { return static_cast<int>(_acneSpot.size()); }
    std::optional<Vector3> Treat(int index, std::function<void()> done) override;
    float TipOffset() const override;

private:
    Ref<Transform> _qtip;
    std::vector<Ref<GameObject>> _acneSpot;
};

}  // namespace vb
