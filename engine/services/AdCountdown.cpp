/*
 * Counts an ad down in unscaled time, so a changed time scale doesn't affect it, and keeps
 * counting without a label.
 */
#include "engine/services/AdCountdown.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace vb {

void AdCountdown::Begin(float seconds, Text* label, std::string doneText) {
    _left = seconds;
    _label = Ref<Text>(label);
    _doneText = std::move(doneText);
    OnUpdate();
}

void AdCountdown::OnUpdate() {
    if (_left > 0) _left -= Time::UnscaledDeltaTime();
    if (!_label) return;
    // Rounds up: 4.2 seconds left shows 5, and 0 is never shown.
    _label->SetText(_left > 0 ? "Ad ends in " + std::to_string(static_cast<int>(std::ceil(_left)))
                              : _doneText);
}

}  // namespace vb
