/*
 * Completion runs in two stages: CompleteStep marks the step finished and starts the dry layer's
 * fade, and OnDry, called when that fade ends, tells the host to move on. The outline's pulse and
 * the drying share the FadeTo helper.
 */
#include "game/steps/paint/NosePaint.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/play/FocusPoint.h"
#include "game/play/StepHost.h"

namespace vb {

namespace {
TweenHandle FadeTo(SpriteRenderer& renderer, float alpha, float duration) {
    return Tweens::Property<float>(
        &renderer, [&renderer] { return renderer.GetColor().a; },
        [&renderer](const float& a) {
            // The colour is read afresh on each tween step, so a change made meanwhile to its
            // other channels is kept.
            Color color = renderer.GetColor();
            color.a = a;
            renderer.SetColor(color);
        },
        alpha, duration);
}
}  // namespace

void NosePaint::DeclareFields(Fields<NosePaint>& f) {
    f.Inherit<StepData>()
        .Field("_texture", &NosePaint::_texture)
        .Field("_brush", &NosePaint::_brush)
        .Field("_dryLayer", &NosePaint::_dryLayer)
        .Field("_outLine", &NosePaint::_outLine)
        .Field("_speed", &NosePaint::_speed);
    CheckPoints::DeclareField(f, &NosePaint::_checks);
}

void NosePaint::OnCreated() {
    // The outline pulses for the life of the step.
    if (SpriteRenderer* outline = _outLine.Get())
        FadeTo(*outline, 1, FADE_TIME).SetLoops(-1, LoopType::YOYO);
    MaskPaintStep::OnCreated();
}

void NosePaint::CompleteStep() {
    Host().LogEvent("completed_nose");
    _isComplete = true;
    _checks.Enable(false);
    if (Transform* brush = _brush.Get()) brush->GetGameObject().SetActive(false);
    // Without a dry layer there is no fade to wait for, so the step ends within this call.
    SpriteRenderer* dry = _dryLayer.Get();
    if (!dry) {
        OnDry();
        return;
    }
    // The callback goes through a Ref, so it does nothing if the step is gone when the fade ends.
    Ref<NosePaint> self(*this);
    FadeTo(*dry, 1, FADE_TIME).OnComplete([self] {
        if (NosePaint* step = self.Get()) step->OnDry();
    });
}

void NosePaint::OnDry() {
    Sparkle();
    Host().CompleteStep();
}

}  // namespace vb
