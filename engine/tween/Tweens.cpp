/*
 * Builds tweens over a Transform's position, scale and rotation, plus plain floats, delayed
 * actions and sequences. The property factories pass a getter and a setter through Vector or Axis
 * to Property, which creates the tween, ties it to its target and registers it with the
 * TweenManager. Registration comes before the last settings are made, here or by the caller's
 * chained calls; this works because a tween is first advanced in a later manager step.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"

namespace vb::Tweens {

namespace {
using Get3 = std::function<Vector3()>;
using Set3 = std::function<void(const Vector3&)>;

TweenHandle Vector(Transform& t, Get3 get, Set3 set, Vector3 to, float duration) {
    return Property<Vector3>(&t, std::move(get), std::move(set), to, duration);
}

TweenHandle Axis(Transform& t, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
    return Property<float>(
        &t, std::move(get), [set = std::move(set)](const float& v) { set(v); }, to, duration);
}

// Rewrites the end angles as the start plus the shortest signed difference, axis by axis. From 350
// to 10 the difference is 20, so the end becomes 370 and the value climbs 20 degrees instead of
// falling 340. The end may therefore lie outside 0 to 360.
void ShortestAngles(Vector3& from, Vector3& to) {
    to = {from.x + Mathf::DeltaAngle(from.x, to.x), from.y + Mathf::DeltaAngle(from.y, to.y),
          from.z + Mathf::DeltaAngle(from.z, to.z)};
}
}  // namespace

void Register(std::shared_ptr<Tween> tween) {
    TweenManager::Running().Add(std::move(tween));
}

TweenHandle Move(Transform& t, Vector3 to, float d) {
    return Vector(
        t, [&t] { return t.Position(); }, [&t](const Vector3& v) { t.SetPosition(v); }, to, d);
}

TweenHandle MoveX(Transform& t, float to, float d) {
    return Axis(
        t, [&t] { return t.Position().x; },
        [&t](float v) {
            // The position is read afresh on each step, so only x is overwritten: at (1, 2, 3) a
            // value of 5 gives (5, 2, 3). This lets MoveX and MoveY run together on one transform;
            // the other single-axis factories work the same way.
            Vector3 p = t.Position();
            t.SetPosition({v, p.y, p.z});
        },
        to, d);
}

TweenHandle MoveY(Transform& t, float to, float d) {
    return Axis(
        t, [&t] { return t.Position().y; },
        [&t](float v) {
            Vector3 p = t.Position();
            t.SetPosition({p.x, v, p.z});
        },
        to, d);
}

TweenHandle MoveLocal(Transform& t, Vector3 to, float d) {
    return Vector(
        t, [&t] { return t.LocalPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); },
        to, d);
}

TweenHandle MoveLocalX(Transform& t, float to, float d) {
    return Axis(
        t, [&t] { return t.LocalPosition().x; },
        [&t](float v) {
            Vector3 p = t.LocalPosition();
            t.SetLocalPosition({v, p.y, p.z});
        },
        to, d);
}

TweenHandle MoveLocalY(Transform& t, float to, float d) {
    return Axis(
        t, [&t] { return t.LocalPosition().y; },
        [&t](float v) {
            Vector3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, v, p.z});
        },
        to, d);
}

TweenHandle MoveLocalZ(Transform& t, float to, float d) {
    return Axis(
        t, [&t] { return t.LocalPosition().z; },
        [&t](float v) {
            Vector3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, p.y, v});
        },
        to, d);
}

// Each component travels from its own start to the shared end, so a scale of (1, 2, 1) tweened to
// 3 ends at (3, 3, 3).
TweenHandle Scale(Transform& t, float to, float d) {
    return Scale(t, Vector3{to, to, to}, d);
}

TweenHandle Scale(Transform& t, Vector3 to, float d) {
    return Vector(
        t, [&t] { return t.LocalScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, to, d);
}

TweenHandle ScaleX(Transform& t, float to, float d) {
    return Axis(
        t, [&t] { return t.LocalScale().x; },
        [&t](float v) {
            Vector3 s = t.LocalScale();
            t.SetLocalScale({v, s.y, s.z});
        },
        to, d);
}

TweenHandle ScaleY(Transform& t, float to, float d) {
    return Axis(
        t, [&t] { return t.LocalScale().y; },
        [&t](float v) {
            Vector3 s = t.LocalScale();
            t.SetLocalScale({s.x, v, s.z});
        },
        to, d);
}

TweenHandle Rotate(Transform& t, Vector3 to, float d) {
    TweenHandle h = Vector(
        t, [&t] { return t.EulerAngles(); }, [&t](const Vector3& v) { t.SetEulerAngles(v); }, to,
        d);
    // The cast relies on Vector creating a PropertyTween<Vector3>, so the two must change
    // together. The adjustment is left to onBegin because the start angles are not read until the
    // tween begins.
    static_cast<PropertyTween<Vector3>&>(*h.Get()).onBegin = ShortestAngles;
    return h;
}

TweenHandle RotateLocal(Transform& t, Vector3 to, float d) {
    TweenHandle h = Vector(
        t, [&t] { return t.LocalEulerAngles(); },
        [&t](const Vector3& v) { t.SetLocalEulerAngles(v); }, to, d);
    static_cast<PropertyTween<Vector3>&>(*h.Get()).onBegin = ShortestAngles;
    return h;
}

TweenHandle Float(const Object* target, float from, float to, float d,
                  std::function<void(float)> setter) {
    TweenHandle h = Property<float>(
        target, nullptr, [setter = std::move(setter)](const float& v) { setter(v); }, to, d);
    auto& tween = static_cast<PropertyTween<float>&>(*h.Get());
    // There is no getter, so hasFrom marks the start value as given. From 0 to 100, an eased
    // progress of 0.25 passes 25 to the setter.
    tween.from = from;
    tween.hasFrom = true;
    return h;
}

// The duration stays 0, so the delay alone holds back the action. A plain kill drops the action,
// while a kill with complete runs it at once.
TweenHandle DelayedCall(const Object* target, float seconds, std::function<void()> action) {
    auto tween = std::make_shared<Tween>();
    tween->SetTarget(target);
    tween->delay = seconds;
    tween->onComplete = std::move(action);
    Register(tween);
    return TweenHandle(tween);
}

// The sequence is registered empty and filled through the returned handle. Its target is its own:
// once tweens are placed in it, Kill and IsTweening skip them even when given their targets, and
// find only the sequence through the target passed here.
SequenceHandle NewSequence(const Object* target) {
    auto sequence = std::make_shared<Sequence>();
    sequence->SetTarget(target);
    Register(sequence);
    return SequenceHandle(sequence);
}

int Kill(const Object& target, bool complete) {
    // Looks up the manager without creating one, since with no manager there is nothing to kill
    // and the answer is 0.
    TweenManager* running = TweenManager::RunningIfAny();
    return running ? running->Kill(target, complete) : 0;
}

bool IsTweening(const Object& target) {
    TweenManager* running = TweenManager::RunningIfAny();
    return running && running->IsTweening(target);
}

}  // namespace vb::Tweens
