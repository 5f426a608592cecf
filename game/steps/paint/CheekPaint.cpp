/*
 * Runs the cheek painting as a cycle that each chosen blush restarts until the step is done.
 * LoadCustomData rearms the check points and SetTexture opens them for strokes; OnUpdate then
 * moves the brush while OnTriggerFocus counts the points reached, and a lift with enough of them
 * calls CompleteStep. The enabled flag of _checks gates both the strokes and the counting, while
 * _isComplete, once set, turns later choices into a plain showing of the blush.
 */
#include "game/steps/paint/CheekPaint.h"

#include "engine/content/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Layers.h"
#include "engine/ui/EventSystem.h"
#include "game/doll/DollController.h"
#include "game/doll/ItemWearable.h"
#include "game/doll/ItemWearableSO.h"
#include "game/play/FocusPoint.h"
#include "game/play/StepHost.h"
#include "game/steps/care/CareTool.h"
#include "game/steps/paint/ReveseMaskTexture.h"

namespace vb {

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void ShowBrush(const Ref<Transform>& brush, bool show) {
    if (brush) brush->GetGameObject().SetActive(show);
}
}  // namespace

void CheekPaint::DeclareFields(Fields<CheekPaint>& f) {
    f.Inherit<SelectItem>()
        .Field("_brush", &CheekPaint::_brush)
        .Field("_mainTexture", &CheekPaint::_mainTexture)
        .Field("_speed", &CheekPaint::_speed);
    CheckPoints::DeclareField(f, &CheekPaint::_checks);
}

bool CheekPaint::IsOverCatalog() {
    const int layer = Layers::NameToLayer(CATALOG_LAYER_NAME);
    // A negative index means no layer was found for the name; nothing then counts as the catalog.
    return layer >= 0 && EventSystem::IsPointOverLayer(Input::PointerPosition(), layer);
}

void CheekPaint::OnCreated() {
    // A revisited step starts out complete, so LoadCustomData goes straight to CompleteStep, which
    // then shows no blink.
    _isComplete = IsRevisit();
    if (auto* mask = GetComponent<ReveseMaskTexture>()) _mask = Ref<ReveseMaskTexture>(*mask);
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
}

void CheekPaint::OnStart() {
    if (_isComplete) SetActive(_mainTexture, false);
}

void CheekPaint::SetTexture(const std::shared_ptr<const Sprite>& sprite) {
    if (ReveseMaskTexture* mask = _mask.Get()) mask->SetTexture(sprite);
    SetActive(_mainTexture, true);
    ShowBrush(_brush, true);
    _checks.Enable(true);
}

void CheekPaint::LoadCustomData(const std::shared_ptr<const ItemWearableSO>& data) {
    if (_isComplete) {
        CompleteStep();
        return;
    }
    if (!data) return;
    // Drops the touches made with the previous blush, so switching halfway through needs the full
    // coverage again.
    _checks.Rearm();
    const auto& images = data->Image();
    SetTexture(images.empty() ? nullptr : images.front().Asset());
    // The paint lies where the worn blush will.
    DollController* doll = Host().CurrentDoll();
    GameObject* slot = doll ? doll->GetSlotParent(0) : nullptr;
    if (slot) GetTransform().SetPosition(slot->GetTransform().Position() + data->Position());
}

void CheekPaint::OnTriggerFocus(FocusPoint& point) {
    _checks.Touch(point);
}

void CheekPaint::OnUpdate() {
    if (InputCapture::IsCaptured() || !_checks.IsEnabled() || _isComplete) return;
    // Latched until the release: a press on the catalog dragged onto the face moves no brush,
    // while a stroke that strays over the catalog only pauses there.
    if (Input::IsPointerPressed() && IsOverCatalog()) _isCheck = true;
    if (Input::IsPointerHeld()) {
        // A press that began on the catalog is the catalog's until it ends.
        if (_isCheck || IsOverCatalog()) return;
        CareTool::Glide(_brush.Get(), _mainCamera.Get(), _speed);
    }
    if (!Input::IsPointerReleased()) return;
    _isCheck = false;
    if (!_checks.IsCovered()) return;
    SetActive(_mainTexture, false);
    CompleteStep();
}

void CheekPaint::CompleteStep() {
    DollController* doll = Host().CurrentDoll();
    // Tested before the flag is set, so the blink shows on the first completion only.
    if (!_isComplete && doll) doll->ShowBlinkEffect(GetTransform().Position());
    _isComplete = true;
    _checks.Enable(false);
    ShowBrush(_brush, false);
    SetActive(_mainTexture, false);
    if (ItemWearable* blush = doll ? doll->GetCurrentItem(0) : nullptr)
        blush->GetGameObject().SetActive(true);
    Host().UpdateNavigation();
}

}  // namespace vb
