/*
 * Taps the named button as soon as a look finds it pressable; until then it pauses briefly and
 * records the obstacle for the timeout message.
 */
#include "game/tools/autoplay/ContinuePlayer.h"

#include "engine/harness/TapCheck.h"

#include "game/tools/autoplay/AutoPlayContext.h"
#include "game/tools/autoplay/ScreenSight.h"

namespace vb {

namespace {
constexpr float LOOK_SECONDS = 0.25f;
constexpr float AFTER_TAP_SECONDS = 1.5f;
}  // namespace

void ContinuePlayer::Act(IStep& /*step*/, AutoPlayContext& context) {
    const TapTarget target = TapCheck::Find(_button);
    if (target.point) {
        _waiting = "the screen to go after " + _button + " was pressed";
        context.hand.Tap(*target.point);
        // Gives the screen 1.5 s to go before another look could press again.
        context.hand.Pause(AFTER_TAP_SECONDS);
        return;
    }
    _waiting = _button + " to be pressable (" + target.problem + ")";
    context.hand.Pause(LOOK_SECONDS);
}

}  // namespace vb
