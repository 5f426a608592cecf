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
#include "game/play/GamePlay.h"
#include "game/steps/care/CareTool.h"
#include "game/steps/paint/PaintBrush.h"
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
        .Field("_checkPoint", &CheekPaint::_checkPoint)
        .Field("_mainTexture", &CheekPaint::_mainTexture)
        .Field("_speed", &CheekPaint::_speed);
}

bool CheekPaint::IsOverCatalog() {
    const int layer = Layers::NameToLayer(CATALOG_LAYER_NAME);
    return layer >= 0 && EventSystem::IsPointOverLayer(Input::PointerPosition(), layer);
}

void CheekPaint::OnCreated() {
    _isComplete = IsRevisit();
    if (auto* mask = GetComponent<ReveseMaskTexture>()) _mask = Ref<ReveseMaskTexture>(*mask);
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    _enableTouch = false;
    _count = 0;
}

void CheekPaint::OnStart() {
    if (_isComplete) SetActive(_mainTexture, false);
}

void CheekPaint::SetTexture(const std::shared_ptr<const Sprite>& sprite) {
    if (ReveseMaskTexture* mask = _mask.Get()) mask->SetTexture(sprite);
    SetActive(_mainTexture, true);
    ShowBrush(_brush, true);
    _enableTouch = true;
}

void CheekPaint::RearmPoints() {
    for (const Ref<FocusPoint>& point : _checkPoint) {
        FocusPoint* p = point.Get();
        if (!p) continue;
        p->GetGameObject().SetActive(true);
        p->ToggleState(true);
    }
    _count = 0;
}

void CheekPaint::LoadCustomData(const std::shared_ptr<const ItemWearableSO>& data) {
    if (_isComplete) {
        CompleteStep();
        return;
    }
    if (!data) return;
    RearmPoints();
    const auto& images = data->Image();
    SetTexture(images.empty() ? nullptr : images.front().Asset());
    // The paint lies where the worn blush will.
    GamePlay* play = GamePlay::Instance();
    DollController* doll = play ? play->CurrentDoll() : nullptr;
    GameObject* slot = doll ? doll->GetSlotParent(0) : nullptr;
    if (slot) GetTransform().SetPosition(slot->GetTransform().Position() + data->Position());
}

void CheekPaint::OnTriggerFocus(FocusPoint& point) {
    PaintBrush::Touch(point, _enableTouch, _count);
}

void CheekPaint::OnUpdate() {
    if (InputCapture::IsCaptured() || !_enableTouch || _isComplete) return;
    if (Input::IsPointerPressed() && IsOverCatalog()) _isCheck = true;
    if (Input::IsPointerHeld()) {
        // A press that began on the catalog is the catalog's until it ends.
        if (_isCheck || IsOverCatalog()) return;
        CareTool::Glide(_brush.Get(), _mainCamera.Get(), _speed);
    }
    if (!Input::IsPointerReleased()) return;
    _isCheck = false;
    if (!PaintBrush::IsCovered(_count, _checkPoint)) return;
    SetActive(_mainTexture, false);
    CompleteStep();
}

void CheekPaint::CompleteStep() {
    GamePlay* play = GamePlay::Instance();
    DollController* doll = play ? play->CurrentDoll() : nullptr;
    if (!_isComplete && doll) doll->ShowBlinkEffect(GetTransform().Position());
    _isComplete = true;
    _enableTouch = false;
    ShowBrush(_brush, false);
    SetActive(_mainTexture, false);
    if (ItemWearable* blush = doll ? doll->GetCurrentItem(0) : nullptr)
        blush->GetGameObject().SetActive(true);
    if (play) play->CheckNavigateButton();
}

}  // namespace vb
