#include "game/steps/care/FaceCream.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/services/SFXManager.h"

namespace vb {

namespace {
// The dab stays on the face at this size.
constexpr float DAB_SCALE = 0.7f;
constexpr float DAB_TIME = 1.0f;
// The nozzle sits this far above the tube's origin.
constexpr float TIP_OFFSET = 1.2f;
}  // namespace

void FaceCream::DeclareFields(Fields<FaceCream>& f) {
    f.Inherit<StepData>()
        .Field("_tube", &FaceCream::_tube)
        .Field("_creamSpot", &FaceCream::_creamSpot)
        .Field("_speed", &FaceCream::_speed);
}

float FaceCream::TipOffset() const {
    return TIP_OFFSET;
}

std::optional<Vector3> FaceCream::Treat(int index, std::function<void()> done) {
    Transform* dab = _creamSpot[static_cast<size_t>(index)].Get();
    if (!dab) return std::nullopt;
    dab->GetGameObject().SetActive(true);
    dab->SetLocalScale(Vector3(0, 0, 0));
    // A jelly wobble as the cream lands.
    Tweens::Scale(*dab, DAB_SCALE, DAB_TIME).SetEase(Ease::OUT_ELASTIC).OnComplete(std::move(done));
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::SQUEEZE_SCREAM, 1);
    return dab->Position();
}

}  // namespace vb
