/*
 * Supplies the swelling-specific part of the spot treatment: where the swab's tip lies and how one
 * treated spot shrinks away.
 */
#include "game/steps/care/SwellingReduction.h"

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace vb {

namespace {
constexpr float SHRINK_TIME = 1.5f;
// The swab's cotton tip sits this far above the tool's origin.
constexpr float TIP_OFFSET = 0.75f;
}  // namespace

void SwellingReduction::DeclareFields(Fields<SwellingReduction>& f) {
    f.Inherit<StepData>()
        .Field("_qtip", &SwellingReduction::_qtip)
        .Field("_acneSpot", &SwellingReduction::_acneSpot)
        .Field("_speed", &SwellingReduction::_speed);
}

float SwellingReduction::TipOffset() const {
    return TIP_OFFSET;
}

// Returns the spot's position at once, while `done` fires only when the 1.5-second shrink ends. An
// empty spot gives nullopt and `done` is not called. `index` is not checked, so it must lie within
// 0 to SpotCount() - 1.
std::optional<Vector3> SwellingReduction::Treat(int index, std::function<void()> done) {
    GameObject* spot = _acneSpot[static_cast<size_t>(index)].Get();
    if (!spot) return std::nullopt;
    spot->SetActive(true);
    Tweens::Scale(spot->GetTransform(), 0.0f, SHRINK_TIME).OnComplete(std::move(done));
    return spot->GetTransform().Position();
}

}  // namespace vb
