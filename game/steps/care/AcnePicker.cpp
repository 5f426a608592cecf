/*
 * Supplies the acne-specific part of a spot treatment: the fields content fills in, the tip offset
 * of the tool and what happens to a spot once it is reached.
 */
#include "game/steps/care/AcnePicker.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/services/SFXManager.h"

namespace vb {

namespace {
constexpr float POP_DELAY = 2.0f;
constexpr float POP_FADE = 1.0f;
// The tweezers' tip sits this far above the tool's origin.
constexpr float TIP_OFFSET = 1.2f;
}  // namespace

void AcnePicker::DeclareFields(Fields<AcnePicker>& f) {
    f.Inherit<StepData>()
        .Field("_picker", &AcnePicker::_picker)
        .Field("_acneSpot", &AcnePicker::_acneSpot)
        .Field("_animation", &AcnePicker::_animation)
        .Field("_speed", &AcnePicker::_speed);
}

float AcnePicker::TipOffset() const {
    return TIP_OFFSET;
}

// Returns the spot's position at once, while `done` runs later, when the fade completes. An empty
// result means that nothing was treated and `done` will not run.
std::optional<Vector3> AcnePicker::Treat(int index, std::function<void()> done) {
    const auto i = static_cast<size_t>(index);
    GameObject* spot = i < _animation.size() ? _acneSpot[i].Get() : nullptr;
    if (!spot) return std::nullopt;
    spot->SetActive(true);
    if (SkeletonAnimation* animation = _animation[i].Get()) animation->SetTimeScale(1);
    if (SFXManager* sound = SFXManager::Instance()) sound->PlaySound(Configs::SOUND_INDEX::ACNE, 1);
    // The delay leaves time for the pop animation: the spot starts shrinking after 2 seconds and
    // reaches zero scale at 3, when `done` is called.
    Tweens::Scale(spot->GetTransform(), 0.0f, POP_FADE)
        .SetDelay(POP_DELAY)
        .OnComplete(std::move(done));
    Utils::Vibrate();
    return spot->GetTransform().Position();
}

}  // namespace vb
