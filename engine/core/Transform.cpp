/*
 * Places an object relative to its parent. Position, Euler angles and scale are stored as local
 * values; world values are worked out on each call by walking up the parents, with nothing cached.
 * Setting a world value under a parent converts it into that parent's space first. The hierarchy
 * itself is kept by the GameObject and, for roots, the Scene, so reparenting and reordering work
 * on their lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"

namespace vb {

namespace {
glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 on the next line.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Rounding noise just below a full turn reads as 0: -0.0001 becomes 359.9999 and then 0.
    if (d >= 359.9995f) d = 0;
    return d;
}
}  // namespace

glm::quat Transform::EulerToQuat(Vector3 e) {
    glm::quat qx = glm::angleAxis(e.x * Mathf::DEG_TO_RAD, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(e.y * Mathf::DEG_TO_RAD, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(e.z * Mathf::DEG_TO_RAD, glm::vec3(0, 0, 1));
    // A point is turned about z first, then x, then y. QuatToEuler takes apart this same order, so
    // the two must change together.
    return qy * qx * qz;
}

Vector3 Transform::QuatToEuler(glm::quat q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; the rotation is Ry * Rx * Rz.
    float sinX = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90, y and z turn about the same axis and cannot be told apart. The
        // whole turn goes to y: angles of 90, 30, 10 come back as 90, 20, 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * Mathf::RAD_TO_DEG), Wrap360(y * Mathf::RAD_TO_DEG),
            Wrap360(z * Mathf::RAD_TO_DEG)};
}

glm::mat4 Transform::LocalMatrix() const {
    // A point is scaled, then turned, then moved: (1, 0, 0) with scale 2, a y angle of 90 and
    // position (5, 0, 0) lands on (5, 0, -2).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), ToGlm(_localPosition));
    m *= glm::mat4_cast(EulerToQuat(_localEuler));
    return glm::scale(m, ToGlm(_localScale));
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::quat Transform::WorldRotation() const {
    Transform* parent = Parent();
    glm::quat local = EulerToQuat(_localEuler);
    return parent ? parent->WorldRotation() * local : local;
}

Vector3 Transform::Position() const {
    // The fourth column is the translation, the point where the local origin lands.
    return FromGlm(glm::vec3(LocalToWorldMatrix()[3]));
}

void Transform::SetPosition(Vector3 position) {
    Transform* parent = Parent();
    if (!parent) {
        _localPosition = position;
        return;
    }
    // Under a parent shrunk to nothing (a popup in its hidden pose) every local position lands
    // on the same point and none can be solved for: the local one stays, never NaN, which
    // would stick to the object for good.
    const Vector3 local = parent->InverseTransformPoint(position);
    if (std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z))
        _localPosition = local;
}

Vector3 Transform::EulerAngles() const {
    return QuatToEuler(WorldRotation());
}

void Transform::SetEulerAngles(Vector3 euler) {
    Transform* parent = Parent();
    if (!parent) {
        _localEuler = euler;
        return;
    }
    // World rotation is parent times local, so the parent's inverse goes on the left. Under a
    // parent turned 90 about y, a wanted y of 120 is stored as 30.
    _localEuler = QuatToEuler(glm::inverse(parent->WorldRotation()) * EulerToQuat(euler));
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    // Multiplied axis by axis without regard to rotation, so it is only approximate when an
    // unevenly scaled parent has a turned child.
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return FromGlm(glm::vec3(LocalToWorldMatrix() * glm::vec4(ToGlm(local), 1.0f)));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // A zero scale anywhere up the chain leaves no inverse, so callers must check that the result
    // is finite, as SetPosition does.
    return FromGlm(glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(ToGlm(world), 1.0f)));
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == Parent()) return;
    for (Transform* p = parent; p; p = p->Parent())
        if (p == this) return;  // never under one's own descendant
    // The world values are read before the relinking, since afterwards they would come out through
    // the new parent.
    Vector3 position = Position();
    glm::quat rotation = WorldRotation();
    Vector3 scale = LossyScale();
    GetGameObject().SetParentObject(parent ? &parent->GetGameObject() : nullptr);
    // The local values are kept as they are, so the object may move in the world.
    if (!worldPositionStays) return;
    SetPosition(position);
    Transform* newParent = Parent();
    glm::quat parentRotation = newParent ? newParent->WorldRotation() : glm::quat(1, 0, 0, 0);
    _localEuler = QuatToEuler(glm::inverse(parentRotation) * rotation);
    Vector3 parentScale = newParent ? newParent->LossyScale() : Vector3::One();
    // A world scale of 6 under a parent scale of 2 is stored as 3; under 0 it stays 6 rather than
    // dividing by zero.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    _localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                   divide(scale.z, parentScale.z)};
}

int Transform::ChildCount() const {
    return static_cast<int>(GetGameObject().Children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->GetTransform();
}

Transform* Transform::Find(const std::string& childName) const {
    // Looks at direct children only, and the first match wins.
    for (const auto& child : GetGameObject().Children())
        if (child->Name() == childName) return &child->GetTransform();
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = GetGameObject();
    const auto& siblings = self.Parent() ? self.Parent()->Children() : self.GetScene()->Roots();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = GetGameObject();
    auto& siblings = self.Parent() ? self.Parent()->_children : self.GetScene()->_roots;
    int from = GetSiblingIndex();
    int last = static_cast<int>(siblings.size()) - 1;
    // With four siblings, -1 becomes 0 and 9 becomes 3; the inner max keeps the clamp's bounds in
    // order for an empty list.
    int to = std::clamp(index, 0, std::max(last, 0));
    if (from == to) return;
    // Taken out first, so that erase drops an empty pointer and not the object. The index counts
    // in the finished list: moving A to 2 in A B C D gives B C A D.
    auto moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() {
    // The clamp in SetSiblingIndex brings this down to the last place.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace vb
