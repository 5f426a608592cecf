#include "game/steps/care/FaceWashBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/PictureSet.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/services/SFXManager.h"

namespace vb {

void FaceWashBase::SetProgression(float value) {
    _progression = Mathf::Clamp01(value);
}

void FaceWashBase::OnCreated() {
    _progression = 0;
    // The layer's own tint is read first, as later updates change alpha alone and write the whole
    // colour back.
    if (SpriteRenderer* layer = _layer.Get()) _color = layer->GetColor();
    // This may start the rub sound; the common start-up silences it before the first frame.
    UpdateProgression();
}

void FaceWashBase::OnStart() {
    StepData::OnStart();
    PrepareLayer();
}

void FaceWashBase::PrepareLayer() {
    SpriteRenderer* layer = _layer.Get();
    RenderSystem* render = RenderSystem::Installed();
    if (!layer || !render) return;
    // Gathered as it is drawn once seen, then put back as it stands.
    const Color now = layer->GetColor();
    Color seen = now;
    seen.a = 1;
    layer->SetColor(seen);
    PictureSet set;
    render->CollectPictures(layer->GetGameObject(), set);
    layer->SetColor(now);
    set.AskAll();
}

void FaceWashBase::UpdateProgression() {
    _color.a = LayerAlpha(_progression);
    if (SpriteRenderer* layer = _layer.Get()) layer->SetColor(_color);
    SFXManager* sound = SFXManager::Instance();
    if (sound && !sound->IsPlaying()) sound->PlayStepAudio(RubSound());
}

void FaceWashBase::OnUpdate() {
    if (InputCapture::IsCaptured() || _isComplete) return;
    SFXManager* sound = SFXManager::Instance();
    // The frame after the progress reached 1, whether the finger is still down or not.
    if (_progression >= 1) {
        if (sound) sound->StopStepAudio();
        OnComplete();
        _isComplete = true;
        return;
    }
    Animator* hand = _hand.Get();
    if (Input::IsPointerHeld()) {
        if (hand) hand->SetSpeed(1);
        SetProgression(_progression + Time::DeltaTime() * _speed);
        UpdateProgression();
        return;
    }
    // The hand freezes where it is until the finger comes back, and the looping rub sound
    // stops with it: nobody is rubbing.
    if (hand) hand->SetSpeed(0);
    if (sound) sound->StopStepAudio();
}

void FaceWashBase::OnComplete() {
    if (GameObject* tutorial = _tutorial.Get()) tutorial->SetActive(false);
    Animator* hand = _hand.Get();
    StartRoutine(FinishWithSparkle(hand ? &hand->GetTransform() : nullptr));
}

}  // namespace vb
