/*
 * Drives the pictures and the size of one marker. Its icon starts hidden, appears when a step's
 * icon is set and hides again when the marker shrinks back. Parts that are not wired are skipped.
 */
#include "game/play/StepProgress.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vb {

void StepProgress::DeclareFields(Fields<StepProgress>& f) {
    f.Field("_icon", &StepProgress::_icon)
        .Field("_iconDone", &StepProgress::_iconDone)
        .Field("_imgSize", &StepProgress::_imgSize);
}

void StepProgress::OnCreated() {
    if (Image* icon = _icon.Get()) icon->GetGameObject().SetActive(false);
}

void StepProgress::ToggleIcon(bool isEnable) {
    if (GameObject* done = _iconDone.Get()) done->SetActive(isEnable);
}

void StepProgress::SetBg(const AssetRef<Sprite>& bg) {
    if (!bg) return;
    if (auto* image = GetComponent<Image>()) image->SetSprite(*bg.Asset());
}

void StepProgress::SetIcon(const AssetRef<Sprite>& img) {
    Image* icon = _icon.Get();
    if (!icon) return;
    icon->GetGameObject().SetActive(true);
    // The done mark goes away even when img is empty and the icon keeps its earlier sprite.
    ToggleIcon(false);
    if (!img) return;
    icon->SetSprite(*img.Asset());
    // Fitted into a square of _imgSize, proportions kept.
    const float w = img.Asset()->size.x;
    const float h = img.Asset()->size.y;
    // Guards the divisions below; a sprite without a size leaves the rectangle as it was.
    if (w <= 0 || h <= 0) return;
    // The longer side gets _imgSize: at 50, a 200 x 100 sprite becomes 50 x 25 and a 100 x 200 one
    // 25 x 50.
    const Vector2 size =
        w > h ? Vector2{_imgSize, h / w * _imgSize} : Vector2{w / h * _imgSize, _imgSize};
    icon->GetRectTransform().SetSize(size);
}

void StepProgress::SetScale(bool isScaleOut) {
    // Ends a scale tween still running, or two would pull at the same scale.
    Tweens::Kill(GetTransform());
    if (isScaleOut) {
        Tweens::Scale(GetTransform(), 1.5f, 0.5f).SetEase(Ease::OUT_SINE);
        return;
    }
    if (Image* icon = _icon.Get()) icon->GetGameObject().SetActive(false);
    Tweens::Scale(GetTransform(), 1.0f, 0.5f).SetEase(Ease::IN_SINE);
}

}  // namespace vb
