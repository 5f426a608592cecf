/*
 * Each call looks up the pull tab and the strip beneath the step, turns their world positions into
 * a screen drag and queues it with a pause behind it. Only the waiting message is kept between
 * calls, so a strip that is still there next time is simply pulled again.
 */
#include "game/tools/autoplay/NoseFlipPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/harness/ObjectLocator.h"
#include "game/play/IStep.h"
#include "game/tools/autoplay/AutoPlayContext.h"
#include "game/tools/autoplay/ScreenSight.h"

namespace vb {

namespace {
constexpr float PULL_SECONDS = 0.8f;
constexpr float PAST_EDGE = 0.3f;  // world units beyond the strip's far edge
constexpr float WATCH_SECONDS = 1.5f;

// Depth-first search that includes the root and takes the first active match; an inactive object
// of the same name does not end the search.
const GameObject* Child(const GameObject& root, const std::string& name) {
    if (root.Name() == name && root.ActiveInHierarchy()) return &root;
    for (const auto& child : root.Children())
        if (const GameObject* found = Child(*child, name)) return found;
    return nullptr;
}
}  // namespace

void NoseFlipPlayer::Act(IStep& step, AutoPlayContext& context) {
    const GameObject* tab = Child(step.GetObject(), "Tab");
    const GameObject* strip = Child(step.GetObject(), "Front");
    if (!tab || !strip) {
        _waiting = "the nose strip and its tab to show";
        context.hand.Pause(WATCH_SECONDS);
        return;
    }
    const Vector3 grip = tab->GetTransform().Position();
    // With the tab at x = 1 and the middle at x = 3 the drag ends at 2 * 3 - 1 + 0.3 = 5.3; with
    // the tab at x = 5 it runs the other way and ends at 1 - 0.3 = 0.7.
    const Vector3 middle = strip->GetTransform().Position();
    // The tab sits on the strip's near edge: its mirror about the middle is the far edge.
    const Vector3 beyond(2 * middle.x - grip.x + (middle.x >= grip.x ? PAST_EDGE : -PAST_EDGE),
                         grip.y, 0);
    const auto from = ScreenSight::WorldToScreen(grip);
    const auto to = ScreenSight::WorldToScreen(beyond);
    if (!from || !to) {
        _waiting = "a camera on the nose";
        context.hand.Pause(WATCH_SECONDS);
        return;
    }
    _waiting = "the strip to peel off after a pull";
    context.hand.Drag(*from, *to, PULL_SECONDS);
    context.hand.Pause(WATCH_SECONDS);
}

}  // namespace vb
