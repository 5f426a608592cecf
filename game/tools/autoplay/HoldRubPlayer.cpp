/*
 * Puts the finger down once and then queues one short move per turn round a circle, leaving it
 * held between turns and not lifting it here.
 */
#include "game/tools/autoplay/HoldRubPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/IStep.h"
#include "game/tools/autoplay/AutoPlayContext.h"
#include "game/tools/autoplay/ScreenSight.h"

namespace vb {

namespace {
constexpr float RUB_RADIUS = 60;  // reference pixels
constexpr float RUB_SECONDS = 0.15f;
constexpr int RUB_POINTS = 8;
}  // namespace

void HoldRubPlayer::Act(IStep& step, AutoPlayContext& context) {
    _waiting = "the washing to finish while the finger rubs";
    // The middle of the step, where the face is framed.
    const std::optional<Vector2> centre =
        ScreenSight::WorldToScreen(step.GetObject().GetTransform().Position());
    // Used when there is no main camera to place the step on the screen.
    const Vector2 middle = centre.value_or(Vector2(540, 800));
    if (!context.hand.IsHeld()) context.hand.Press(middle);
    // Eight points lie 45 degrees apart, so turn 3 aims at 135 degrees and turn 8 is back at 0.
    const float angle = 6.2831853f * static_cast<float>(_turn++ % RUB_POINTS) / RUB_POINTS;
    context.hand.MoveTo(
        {middle.x + RUB_RADIUS * std::cos(angle), middle.y + RUB_RADIUS * std::sin(angle)},
        RUB_SECONDS);
}

}  // namespace vb
