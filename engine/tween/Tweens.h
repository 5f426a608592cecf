#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace vb {

class Object;
class Transform;

// The tween factories. Each tween starts from the value its property has when the tween
// begins (after its delay) and belongs to its target. Other modules add their own factories
// (fades, fills, anchored moves) on top of Property.
namespace Tweens {

TweenHandle Move(Transform& target, Vector3 to, float duration);
TweenHandle MoveX(Transform& target, float to, float duration);
TweenHandle MoveY(Transform& target, float to, float duration);
TweenHandle MoveLocal(Transform& target, Vector3 to, float duration);
TweenHandle MoveLocalX(Transform& target, float to, float duration);
TweenHandle MoveLocalY(Transform& target, float to, float duration);
TweenHandle MoveLocalZ(Transform& target, float to, float duration);
TweenHandle Scale(Transform& target, float to, float duration);
TweenHandle Scale(Transform& target, Vector3 to, float duration);
TweenHandle ScaleX(Transform& target, float to, float duration);
TweenHandle ScaleY(Transform& target, float to, float duration);
// World rotation to Euler angles, each axis the shortest way round.
TweenHandle Rotate(Transform& target, Vector3 to, float duration);
TweenHandle RotateLocal(Transform& target, Vector3 to, float duration);
// A plain float from one value to another; target (may be null) bounds its life.
TweenHandle Float(const Object* target, float from, float to, float duration,
                  std::function<void(float)> setter);
// An action after a delay (a tween of nothing).
TweenHandle DelayedCall(const Object* target, float seconds, std::function<void()> action);
SequenceHandle NewSequence(const Object* target = nullptr);

// Kills the tweens of a target; with complete, they first jump to their end values.
int Kill(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

// Registers a tween of any property with the running engine.
template <class T>
TweenHandle Property(const Object* target, std::function<T()> getter,
                     std::function<void(const T&)> setter, T to, float duration) {
    auto tween = std::make_shared<PropertyTween<T>>();
    tween->SetTarget(target);
    tween->getter = std::move(getter);
    tween->setter = std::move(setter);
    tween->to = to;
    tween->duration = duration;
    void Register(std::shared_ptr<Tween> tween);
    Register(tween);
    return TweenHandle(tween);
}

void Register(std::shared_ptr<Tween> tween);

}  // namespace Tweens
}  // namespace vb
