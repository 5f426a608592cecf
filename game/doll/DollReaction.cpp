/*
 * Animates the doll and her worn items by tweening local scale and position around a resting pose
 * read when the tween starts. Cheer drives the doll's own transform through CheerPose and
 * ApplyPose, then starts the blink on the eyes item and the effect object. PopItem and Blink both
 * work on an item's transform, so each ends what runs there before reading its rest. Callbacks
 * hold a Ref and check it, because the target may be gone by the time they run.
 */
#include "game/doll/DollReaction.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/doll/DollController.h"
#include "game/doll/ItemWearable.h"

namespace vb {

namespace {
// Each hop: crouch, then in the air (stretched), then a landing squash.
constexpr float CROUCH_END = 0.2f;
// The airborne part runs from 0.2 to 0.75 of a hop, so its peak is at 0.475.
constexpr float LAND_START = 0.75f;
// At the top of the first hop squash is -0.6; with _cheerSquash at 0.07 she is 4.2% taller and
// narrower there.
constexpr float STRETCH = 0.6f;
// Every later hop is lower than the one before.
constexpr float HOP_FALLOFF = 0.6f;
// How far the eyes close at the middle of a blink.
constexpr float BLINK_CLOSE = 0.9f;

// Half a sine wave: 0 at both ends and 1 at t = 0.5, with t outside 0 to 1 clamped to an end.
float Arch(float t) {
    return std::sin(Mathf::PI * Mathf::Clamp01(t));
}
}  // namespace

void DollReaction::DeclareFields(Fields<DollReaction>& f) {
    f.Field("_popAmount", &DollReaction::_popAmount)
        .Field("_popSeconds", &DollReaction::_popSeconds)
        .Field("_cheerSeconds", &DollReaction::_cheerSeconds)
        .Field("_cheerHops", &DollReaction::_cheerHops)
        .Field("_cheerHeight", &DollReaction::_cheerHeight)
        .Field("_cheerSquash", &DollReaction::_cheerSquash)
        .Field("_groundY", &DollReaction::_groundY)
        .Field("_blinkSeconds", &DollReaction::_blinkSeconds)
        .Field("_cheerEffect", &DollReaction::_cheerEffect)
        .Field("_cheerEffectOffset", &DollReaction::_cheerEffectOffset)
        .Field("_cheerEffectSeconds", &DollReaction::_cheerEffectSeconds);
}

// Splits the progress into a hop index and a fraction t within that hop; the min keeps the index
// on the last hop. With 2 hops, progress 0.7375 scales to 1.475: hop 1, t 0.475, height 0.6, so
// lift is 0.6 and squash -0.36. Fewer than one hop gives the resting pose.
DollReaction::Pose DollReaction::CheerPose(float progress, int hops) {
    if (hops < 1 || progress <= 0 || progress >= 1) return {};
    const float scaled = progress * static_cast<float>(hops);
    const int hop = std::min(hops - 1, static_cast<int>(scaled));
    const float t = scaled - static_cast<float>(hop);
    const float height = std::pow(HOP_FALLOFF, static_cast<float>(hop));
    if (t < CROUCH_END) return {0, height * std::sin(Mathf::PI * 0.5f * t / CROUCH_END)};
    if (t < LAND_START) {
        const float air = Arch((t - CROUCH_END) / (LAND_START - CROUCH_END));
        return {height * air, -STRETCH * height * air};
    }
    return {0, height * Arch((t - LAND_START) / (1 - LAND_START))};
}

// The old tween must end before the scale is read, or a half-finished shape would become the new
// rest. With _popAmount 0.16 the item starts at 0.76 of its size, goes to 1.16 wide by 0.904 high,
// then 0.92 by 1.08, then rest, in three equal steps of 0.12 s.
void DollReaction::PopItem(ItemWearable& item) {
    Transform& t = item.GetTransform();
    Tweens::Kill(t, true);
    const Vector3 rest = t.LocalScale();
    const float a = _popAmount;
    const float step = std::max(0.0f, _popSeconds) / 3;
    auto shaped = [rest](float x, float y) { return Vector3(rest.x * x, rest.y * y, rest.z); };
    t.SetLocalScale(shaped(1 - 1.5f * a, 1 - 1.5f * a));
    Ref<Transform> target(t);
    Tweens::NewSequence(&t)
        .Append(Tweens::Scale(t, shaped(1 + a, 1 - 0.6f * a), step).SetEase(Ease::OUT_QUAD))
        .Append(
            Tweens::Scale(t, shaped(1 - 0.5f * a, 1 + 0.5f * a), step).SetEase(Ease::IN_OUT_SINE))
        .Append(Tweens::Scale(t, rest, step).SetEase(Ease::OUT_BACK))
        .OnComplete([target, rest] {
            // Exactly the resting scale: an interpolation can miss it by a rounding step.
            if (Transform* landed = target.Get()) landed->SetLocalScale(rest);
        });
}

// Scaling about the origin moves the feet, and the _groundY term cancels that. At rest scale 1 and
// k = 0.07 the feet would rise from -9.4 to -8.742, so the doll is lowered by 0.658.
void DollReaction::ApplyPose(Pose pose, Vector3 restPosition, Vector3 restScale) {
    Transform& t = GetTransform();
    const float k = pose.squash * _cheerSquash;
    t.SetLocalScale(Vector3(restScale.x * (1 + k), restScale.y * (1 - k), restScale.z));
    // The feet stay where they were however she squashes.
    const float lift = pose.lift * _cheerHeight + _groundY * restScale.y * k;
    t.SetLocalPosition(Vector3(restPosition.x, restPosition.y + lift, restPosition.z));
}

// Rest position and scale are read after the kill and captured by value, so each frame is built
// from them and no error adds up.
void DollReaction::Cheer() {
    Transform& t = GetTransform();
    Tweens::Kill(t, true);
    const Vector3 restPosition = t.LocalPosition();
    const Vector3 restScale = t.LocalScale();
    Ref<DollReaction> self(*this);
    const int hops = _cheerHops;
    Tweens::Float(&t, 0, 1, std::max(0.0f, _cheerSeconds),
                  [self, hops, restPosition, restScale](float u) {
                      if (DollReaction* doll = self.Get())
                          doll->ApplyPose(CheerPose(u, hops), restPosition, restScale);
                  })
        .SetEase(Ease::LINEAR)
        .OnComplete([self, restPosition, restScale] {
            if (DollReaction* doll = self.Get()) doll->ApplyPose({}, restPosition, restScale);
        });
    Blink();
    ShowCheerEffect();
}

// Does nothing without a DollController, an eyes item or an active item object. Only the height
// changes, down to a tenth of the rest at the middle.
void DollReaction::Blink() {
    DollController* doll = GetComponent<DollController>();
    const int eyes = DollController::GetWearableSlot(Configs::WEARABLE_SLOT::EYES);
    ItemWearable* item = doll ? doll->GetCurrentItem(eyes) : nullptr;
    if (!item || !item->GetGameObject().ActiveInHierarchy()) return;
    Transform& t = item->GetTransform();
    Tweens::Kill(t, true);
    const Vector3 rest = t.LocalScale();
    Ref<Transform> target(t);
    auto close = [target, rest](float u) {
        if (Transform* lid = target.Get())
            lid->SetLocalScale(Vector3(rest.x, rest.y * (1 - BLINK_CLOSE * Arch(u)), rest.z));
    };
    // At the top of the first hop.
    const float apex = _cheerSeconds / static_cast<float>(std::max(1, _cheerHops)) * 0.45f;
    // The delay centres the blink on the apex: with the default values the apex is 0.225 s, so a
    // 0.24 s blink starts at 0.105 s. A blink too long for that starts at once.
    Tweens::Float(&t, 0, 1, std::max(0.0f, _blinkSeconds), close)
        .SetEase(Ease::LINEAR)
        .SetDelay(std::max(0.0f, apex - _blinkSeconds * 0.5f))
        .OnComplete([close] { close(1); });
}

// The effect is parented before its offset is set, so the offset counts in the doll's space. Each
// cheer makes its own effect, which is destroyed after its own delay.
void DollReaction::ShowCheerEffect() {
    if (!_cheerEffect) return;
    GameObject* effect = _cheerEffect->Instantiate(Vector3::Zero(), Vector3::Zero());
    if (!effect) return;
    effect->GetTransform().SetParent(&GetTransform(), false);
    effect->GetTransform().SetLocalPosition(_cheerEffectOffset);
    Ref<GameObject> done(*effect);
    Tweens::DelayedCall(effect, _cheerEffectSeconds, [done] {
        if (GameObject* object = done.Get()) GameObject::Destroy(*object);
    });
}

}  // namespace vb
