/*
 * Adds an outline pulse and a drying phase to the painting of MaskPaintStep. CompleteStep stops
 * input and fades the dry layer in, and the play advances from OnDry when that tween completes.
 * Both fades go through FadeTo.
 */
#include "game/steps/paint/NosePaint.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/doll/DollController.h"
#include "game/play/FocusPoint.h"
#include "game/play/GamePlay.h"
#include "game/services/FirebaseManager.h"

namespace vb {

namespace {
// Tweens only the alpha, from its current value. The setter reads the colour afresh each time, so
// red, green and blue changed elsewhere during the fade are kept. The lambdas hold the renderer by
// reference, so it has to outlive the tween.
TweenHandle FadeTo(SpriteRenderer& renderer, float alpha, float duration) {
    return Tweens::Property<float>(
        &renderer, [&renderer] { return renderer.GetColor().a; },
        [&renderer](const float& a) {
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
        .Field("_checkPoint", &NosePaint::_checkPoint)
        .Field("_dryLayer", &NosePaint::_dryLayer)
        .Field("_outLine", &NosePaint::_outLine)
        .Field("_speed", &NosePaint::_speed);
}

void NosePaint::OnCreated() {
    // The outline pulses for the life of the step.
    if (SpriteRenderer* outline = _outLine.Get())
        FadeTo(*outline, 1, FADE_TIME).SetLoops(-1, LoopType::YOYO);
    MaskPaintStep::OnCreated();
}

void NosePaint::CompleteStep() {
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent("completed_nose");
    _isComplete = true;
    // Closes OnUpdate for the length of the fade; otherwise another lift would find the points
    // still covered and finish the step twice.
    _enableTouch = false;
    if (Transform* brush = _brush.Get()) brush->GetGameObject().SetActive(false);
    SpriteRenderer* dry = _dryLayer.Get();
    if (!dry) {
        OnDry();
        return;
    }
    // The step may be gone before the fade ends, so the callback goes through a Ref and does
    // nothing if it is empty.
    Ref<NosePaint> self(*this);
    FadeTo(*dry, 1, FADE_TIME).OnComplete([self] {
        if (NosePaint* step = self.Get()) step->OnDry();
    });
}

void NosePaint::OnDry() {
    GamePlay* play = GamePlay::Instance();
    if (!play) return;
    if (DollController* doll = play->CurrentDoll())
        doll->ShowBlinkEffect(GetTransform().Position());
    play->CompleteStep(false);
}

}  // namespace vb
