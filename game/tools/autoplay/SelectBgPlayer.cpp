/*
 * Taps one or two backgrounds, one per turn, and then presses Next, pressing again if the step is
 * still there later. The choices are drawn separately, so the second can be the same background as
 * the first.
 */
#include "game/tools/autoplay/SelectBgPlayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/play/IStep.h"
#include "game/steps/dressup/ItemSelectBg.h"
#include "game/tools/autoplay/AutoPlayContext.h"
#include "game/tools/autoplay/ScreenSight.h"

namespace vb {

namespace {
constexpr float LOOK_SECONDS = 0.6f;
constexpr int MAX_TRIES = 6;
}  // namespace

void SelectBgPlayer::Act(IStep& step, AutoPlayContext& context) {
    GestureQueue& hand = context.hand;
    // Drawn on the first look only: two backgrounds with probability 0.3, otherwise one.
    if (_wanted < 0) _wanted = context.Chance(0.3) ? 2 : 1;
    if (!_left && _chosen < _wanted) {
        std::vector<Vector2> free;
        for (ItemSelectBg* cell : step.GetObject().GetComponentsInChildren<ItemSelectBg>())
            if (!cell->IsAdBadgeShown())
                if (auto at = ScreenSight::Tappable(cell->GetGameObject())) free.push_back(*at);
        if (!free.empty()) {
            ++_chosen;
            _waiting = "the chosen background to show";
            hand.Tap(free[static_cast<size_t>(context.Pick(0, static_cast<int>(free.size()) - 1))]);
            hand.Pause(LOOK_SECONDS);
            return;
        }
        _waiting = "a background without an ad lock within reach";
        // After six waits of 0.6 seconds, the seventh look that finds nothing free goes on to Next
        // instead.
        if (++_tries <= MAX_TRIES) return hand.Pause(LOOK_SECONDS);
    }
    if (auto next = ScreenSight::Tappable("BtnNext")) {
        // From here on no more backgrounds are tapped; later turns only look for Next.
        _left = true;
        _waiting = "the photo step after Next";
        hand.Tap(*next);
        hand.Pause(1.0f);
        return;
    }
    _waiting = "the Next button of the background step";
    hand.Pause(LOOK_SECONDS);
}

}  // namespace vb
