/*
 * Shows and hides a next or back button and keeps its highlight pulsing. OnCreated looks up the
 * canvas group and button that EnableButton switches; before that only the flag changes.
 */
#include "game/play/NavigationButton.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace vb {

void NavigationButton::DeclareFields(Fields<NavigationButton>& f) {
    f.Field("_highLight", &NavigationButton::_highLight);
}

void NavigationButton::OnCreated() {
    _canvasGroup = GetComponent<CanvasGroup>();
    _button = GetComponent<Button>();
}

void NavigationButton::EnableButton(bool isEnable) {
    _isEnable = isEnable;
    if (CanvasGroup* group = _canvasGroup.Get()) {
        // The object stays active and is hidden by alpha alone, so interaction and raycasts go off
        // with it; otherwise an unseen button would still catch taps.
        group->SetAlpha(isEnable ? 1.0f : 0.0f);
        group->SetInteractable(isEnable);
        group->SetBlocksRaycasts(isEnable);
    }
    if (Button* button = _button.Get()) button->SetInteractable(isEnable);
}

void NavigationButton::ShowHighLight() {
    Image* highLight = _highLight.Get();
    if (!highLight) return;
    // A repeat call would otherwise stack a second endless fade on the first. One cycle takes two
    // seconds: one up to full alpha, one back.
    Tweens::Kill(*highLight);
    highLight->SetAlpha(0);
    Tweens::Fade(*highLight, 1.0f, 1.0f).SetLoops(-1, LoopType::YOYO);
}

}  // namespace vb
