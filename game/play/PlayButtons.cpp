/*
 * Ties taps on the play view's buttons to callbacks and passes arrow states and progress on to the
 * widgets. Attach stores the widget references, and the other methods read them from there, so
 * before Attach they find nothing and do nothing.
 */
#include "game/play/PlayButtons.h"

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/play/NavigationButton.h"
#include "game/play/ProgressBar.h"

namespace vb {

namespace {
// The listener keeps its own copy of the owner reference and the action, so a tap arriving after
// the owner is gone runs nothing. Listeners are added, not removed, here: a second Attach on the
// same buttons keeps the first actions bound too.
void Bind(Button* button, const Ref<Component>& owner, std::function<void()> action) {
    if (!button) return;
    button->OnClick().AddListener([owner, action = std::move(action)] {
        if (owner) action();
    });
}

Button* ButtonOf(const Ref<NavigationButton>& arrow) {
    return arrow ? arrow->GetComponent<Button>() : nullptr;
}
}  // namespace

void PlayButtons::Attach(Component& owner, Parts parts, Actions actions) {
    _parts = std::move(parts);
    const Ref<Component> self(owner);
    Bind(ButtonOf(_parts.next), self, std::move(actions.next));
    Bind(ButtonOf(_parts.back), self, std::move(actions.back));
    Bind(_parts.home.Get(), self, std::move(actions.home));
    Bind(_parts.setting.Get(), self, std::move(actions.setting));
}

void PlayButtons::EnableNext(bool isEnabled) {
    if (NavigationButton* button = _parts.next.Get()) button->EnableButton(isEnabled);
}

void PlayButtons::EnableBack(bool isEnabled) {
    if (NavigationButton* button = _parts.back.Get()) button->EnableButton(isEnabled);
}

void PlayButtons::HideArrows() {
    EnableNext(false);
    EnableBack(false);
}

// A missing arrow, or one without a Button component, counts as not offered.
bool PlayButtons::IsBackOffered() const {
    NavigationButton* back = _parts.back.Get();
    Button* button = ButtonOf(_parts.back);
    return back && back->IsEnabled() && back->GetGameObject().ActiveInHierarchy() && button &&
           button->IsInteractable();
}

void PlayButtons::ShowProgress(const AssetRef<Sprite>& icon, Configs::STEP_CATALOG phase) {
    if (ProgressBar* bar = _parts.progress.Get()) bar->SetProgress(icon, phase);
}

}  // namespace vb
