/*
 * Decides anew at each look whether the step is complete, ready to paint or still in need of a
 * blush. Painting is passed on to the treat player, which may keep the finger down between turns,
 * so the other two branches lift it before they tap.
 */
#include "game/tools/autoplay/CheekPaintPlayer.h"

#include "game/play/IStep.h"
#include "game/tools/autoplay/AutoPlayContext.h"
#include "game/tools/autoplay/ScreenSight.h"
#include "game/tools/autoplay/SelectItemPlayer.h"
#include "game/tools/autoplay/ToolSight.h"

namespace vb {

namespace {
constexpr float LOOK_SECONDS = 0.5f;
}  // namespace

void CheekPaintPlayer::Act(IStep& step, AutoPlayContext& context) {
    GestureQueue& hand = context.hand;
    if (step.IsComplete()) {
        if (hand.IsHeld()) hand.Release();
        if (auto next = ScreenSight::Tappable("BtnNext")) {
            _waiting = "the next step after Next";
            hand.Tap(*next);
        } else {
            _waiting = "the Next button once the cheeks are painted";
        }
        hand.Pause(1.0f);
        return;
    }
    // The brush shows with the spots to paint once a blush is chosen.
    if (_chosen && ToolSight::FindTool(step.GetObject()) &&
        !ToolSight::ArmedTargets(step.GetObject()).empty()) {
        _brush.Act(step, context);
        _waiting = "the cheeks to be painted: " + _brush.Waiting();
        return;
    }
    if (hand.IsHeld()) {
        hand.Release();
        return hand.Pause(LOOK_SECONDS);
    }
    // Looks count only once a blush is chosen, as the first test cuts the second short. If the
    // brush still does not show, every sixth such look, about three seconds apart, taps another
    // item.
    if (!_chosen || ++_looks % 6 == 0) {
        _waiting = "a blush in the catalog";
        if (SelectItemPlayer::TapRandomItem(context)) {
            _chosen = true;
            SelectItemPlayer::MaybeTapSwatch(context);
        }
    }
    hand.Pause(LOOK_SECONDS);
}

}  // namespace vb
