#include "game/steps/paint/NosePaint.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/doll/DollController.h"
#include "game/play/FocusPoint.h"
#include "game/play/GamePlay.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SFXManager.h"
#include "game/steps/paint/PaintBrush.h"
#include "game/steps/paint/ReveseMaskTexture.h"
#include "game/ui/UIManager.h"

namespace vb {

namespace {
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
    if (auto* mask = GetComponent<ReveseMaskTexture>()) _mask = Ref<ReveseMaskTexture>(*mask);
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    // The outline pulses for the life of the step.
    if (SpriteRenderer* outline = _outLine.Get())
        FadeTo(*outline, 1, FADE_TIME).SetLoops(-1, LoopType::YOYO);
    SetTexture();
}

void NosePaint::SetTexture() {
    if (ReveseMaskTexture* mask = _mask.Get()) mask->SetTexture(_texture.Asset());
    if (Transform* brush = _brush.Get()) brush->GetGameObject().SetActive(true);
    _enableTouch = true;
}

void NosePaint::OnTriggerFocus(FocusPoint& point) {
    Log::Line("Trigger focus");
    PaintBrush::Touch(point, _enableTouch, _count);
}

void NosePaint::OnUpdate() {
    // Drying ignores the finger: no paint sound, no second finish.
    if (UIManager::IsShowPopup || !_enableTouch) return;
    if (!PaintBrush::Stroke(_brush.Get(), _mainCamera.Get(), _speed)) return;
    if (PaintBrush::IsCovered(_count, _checkPoint)) CompleteStep();
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
}

void NosePaint::CompleteStep() {
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent("completed_nose");
    _isComplete = true;
    _enableTouch = false;
    if (Transform* brush = _brush.Get()) brush->GetGameObject().SetActive(false);
    SpriteRenderer* dry = _dryLayer.Get();
    if (!dry) {
        OnDry();
        return;
    }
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
