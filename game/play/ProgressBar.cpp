/*
 * Redraws the row of phase markers from one phase value and one icon. Each SetProgress call works
 * out the markers afresh from their index, so phases may be skipped or revisited without any
 * earlier call to undo.
 */
#include "game/play/ProgressBar.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/play/StepProgress.h"

namespace vb {

void ProgressBar::DeclareFields(Fields<ProgressBar>& f) {
    f.Field("_listProgress", &ProgressBar::_listProgress)
        .Field("_listBgProgress", &ProgressBar::_listBgProgress)
        .Field("_content", &ProgressBar::_content);
}

bool ProgressBar::IsShown() const {
    GameObject* content = _content.Get();
    return content && content->ActiveSelf();
}

StepProgress* ProgressBar::Marker(int index) const {
    if (index < 0 || index >= static_cast<int>(_listProgress.size())) return nullptr;
    return _listProgress[index].Get();
}

// END_GAME or an empty icon hides the row and returns early, leaving the markers as they last
// were.
void ProgressBar::SetProgress(const AssetRef<Sprite>& iconImg, Configs::STEP_CATALOG step) {
    GameObject* content = _content.Get();
    if (step == Configs::STEP_CATALOG::END_GAME) {
        if (content) content->SetActive(false);
        return;
    }
    const bool hasIcon = static_cast<bool>(iconImg);
    if (content) content->SetActive(hasIcon);
    if (!hasIcon) return;
    // The phase's enum value is used as a marker index, so the list must follow the enum's order.
    // With value 1, marker 0 is toggled done, marker 1 takes the icon and the larger scale, and
    // marker 2 gets background 0.
    const int current = static_cast<int>(step);
    for (int i = 0; i < static_cast<int>(_listProgress.size()); ++i) {
        StepProgress* marker = _listProgress[i].Get();
        if (!marker) continue;
        marker->ToggleIcon(i < current);
        // Backgrounds: [0] a phase not yet reached, [1] one reached or current.
        const size_t bg = i <= current ? 1 : 0;
        // With fewer than two backgrounds listed, the markers that lack one keep what they have.
        if (bg < _listBgProgress.size()) marker->SetBg(_listBgProgress[bg]);
        if (i == current) marker->SetIcon(iconImg);
        marker->SetScale(i == current);
    }
}

}  // namespace vb
