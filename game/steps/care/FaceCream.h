#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/steps/care/SpotTreatment.h"

namespace vb {

template <class T>
class Fields;
class Transform;

// The face-cream mini-game: the cream tube glides after the finger and squeezes a dab of cream
// onto each spot it reaches; when every spot has its dab the step sparkles and moves on. The
// root component of its step template; owned by the step object.
class FaceCream : public SpotTreatment {
public:
    static void DeclareFields(Fields<FaceCream>& fields);

    int Count() const { return TreatedCount(); }

protected:
    Transform* Tool() const override { return _tube.Get(); }
    int SpotCount() const override { return static_cast<int>(_creamSpot.size()); }
    std::optional<Vector3> Treat(int index, std::function<void()> done) override;
    float TipOffset() const override;

private:
    Ref<Transform> _tube;
    std::vector<Ref<Transform>> _creamSpot;
};

}  // namespace vb
