/*
 * Shaves by diagonal drags, at most one patch for each call to Act. A call looks up the razor and
 * the armed patches afresh, takes the patch nearest the razor's tip and queues press, settle and
 * stroke. The finger is still down when that queue ends; the next call lifts it before it presses
 * again or finds nothing left to shave.
 */
#include "game/tools/autoplay/ShavePlayer.h"

#include <cmath>
#include <vector>

#include "game/play/IStep.h"
#include "game/tools/autoplay/AutoPlayContext.h"
#include "game/tools/autoplay/ScreenSight.h"
#include "game/tools/autoplay/ToolSight.h"

namespace vb {

namespace {
constexpr float REACH = 0.6f;  // world units either side of the patch
constexpr float SETTLE_SECONDS = 0.4f;
constexpr float STROKE_SECONDS = 0.6f;
constexpr int MAX_TRIES = 6;

// Rounding to hundredths keeps one count for a patch despite tiny float differences: x = 1.234 and
// x = 1.2341 both give 123.
std::pair<int, int> Key(Vector3 p) {
    return {static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))};
}
}  // namespace

void ShavePlayer::Act(IStep& step, AutoPlayContext& context) {
    GestureQueue& hand = context.hand;
    const std::optional<ToolSight::Tool> razor = ToolSight::FindTool(step.GetObject());
    std::vector<Vector3> patches;
    // A new patch starts at 0 here; after six strokes it is passed over, so one that stays armed
    // cannot hold the razor forever.
    for (const Vector3& p : ToolSight::ArmedTargets(step.GetObject()))
        if (_tries[Key(p)] < MAX_TRIES) patches.push_back(p);
    if (!razor || patches.empty()) {
        _waiting = razor ? "the step to finish after the last stroke" : "the razor to show";
        if (hand.IsHeld()) hand.Release();
        hand.Pause(SETTLE_SECONDS);
        return;
    }
    const Vector3 patch = patches[ToolSight::Nearest(patches, razor->tip)];
    ++_tries[Key(patch)];
    // With the tip 0.5 above the origin and a patch at (1, 2), the finger goes from (1.6, 2.1) to
    // (0.4, 0.9).
    const Vector3 start = ToolSight::FingerFor(*razor, patch + Vector3(REACH, REACH, 0));
    const Vector3 end = ToolSight::FingerFor(*razor, patch - Vector3(REACH, REACH, 0));
    const std::optional<Vector2> from = ScreenSight::WorldToScreen(start);
    const std::optional<Vector2> to = ScreenSight::WorldToScreen(end);
    if (!from || !to) {
        _waiting = "a camera on the doll";
        hand.Pause(SETTLE_SECONDS);
        return;
    }
    _waiting = "the razor to shave a patch (" + std::to_string(patches.size()) + " left)";
    // The razor catches up with the finger before the stroke: only the stroke shaves.
    if (hand.IsHeld()) hand.Release();
    hand.Press(*from);
    hand.Pause(SETTLE_SECONDS);
    hand.MoveTo(*to, STROKE_SECONDS);
    hand.Pause(0.1f);
}

}  // namespace vb
