#include "game/tools/autoplay/TreatPlayer.h"

#include <cmath>

#include "game/play/IStep.h"
#include "game/tools/autoplay/AutoPlayContext.h"
#include "game/tools/autoplay/ScreenSight.h"
#include "game/tools/autoplay/ToolSight.h"

namespace vb {

namespace {
constexpr float REACH_SECONDS = 0.5f;
constexpr float HOLD_SECONDS = 0.3f;
constexpr int MAX_TRIES = 12;

std::pair<int, int> Key(Vector3 p) {
    return {static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))};
}
}  // namespace

void TreatPlayer::Act(IStep& step, AutoPlayContext& context) {
    GestureQueue& hand = context.hand;
    const std::optional<ToolSight::Tool> tool = ToolSight::FindTool(step.GetObject());
    std::vector<Vector3> targets;
    for (const Vector3& t : ToolSight::ArmedTargets(step.GetObject()))
        if (_tries[Key(t)] < MAX_TRIES) targets.push_back(t);
    if (!tool || targets.empty()) {
        _waiting = tool ? "the step to finish after the last spot" : "the tool to show";
        if (hand.IsHeld()) hand.Release();
        hand.Pause(HOLD_SECONDS);
        return;
    }
    const Vector3 target = targets[ToolSight::Nearest(targets, tool->tip)];
    // A spot the tool cannot reach after a few goes is left: the steps that count coverage
    // finish with a couple untouched.
    ++_tries[Key(target)];
    const std::optional<Vector2> finger =
        ScreenSight::WorldToScreen(ToolSight::FingerFor(*tool, target));
    const std::optional<Vector2> grip = ScreenSight::WorldToScreen(tool->origin);
    if (!finger || !grip) {
        _waiting = "a camera on the doll";
        hand.Pause(HOLD_SECONDS);
        return;
    }
    _waiting = "the tool to reach a spot (" + std::to_string(targets.size()) + " left)";
    // The finger goes down on the tool, then steers it; the tool trails the finger a little.
    if (!hand.IsHeld()) hand.Press(*grip);
    hand.MoveTo(*finger, REACH_SECONDS);
    hand.Pause(HOLD_SECONDS);
}

}  // namespace vb
