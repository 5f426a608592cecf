/*
 * Ties one day's caption, tick and button to its received flag. OnCreated writes the caption,
 * hooks up the press and paints the starting state; each press then flips the flag and repaints
 * through ChangeState.
 */
#include "game/ui/popups/RewardButton.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiSounds.h"

namespace vb {

void RewardButton::DeclareFields(Fields<RewardButton>& fields) {
    fields.Field("_icon", &RewardButton::_icon)
        .Field("_tick", &RewardButton::_tick)
        .Field("_dayText", &RewardButton::_dayText)
        .Field("_day", &RewardButton::_day)
        .Field("_isReceived", &RewardButton::_isReceived);
}

void RewardButton::OnCreated() {
    if (Text* caption = _dayText.Get()) caption->SetText("Day " + std::to_string(_day));
    if (Button* button = GetComponent<Button>())
        button->OnClick().AddListener([this] { OnClickRewardBtn(); });
    ChangeState();
}

// Tick and button are both derived from _isReceived, so call this after each write to it. A
// missing tick or Button is skipped.
void RewardButton::ChangeState() {
    if (GameObject* tick = _tick.Get()) tick->SetActive(_isReceived);
    if (Button* button = GetComponent<Button>()) button->SetInteractable(!_isReceived);
}

void RewardButton::OnClickRewardBtn() {
    Log::Info("Clicked reward button. Day " + std::to_string(_day));
    _isReceived = !_isReceived;
    ChangeState();
    PlayButtonSound();
}

}  // namespace vb
