#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace vb {

// Placement of a scene object: local position, Euler rotation (degrees, applied about z, then
// x, then y) and scale, composed through the parent chain. Every GameObject has exactly one.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vector3 euler) { _localEuler = euler; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    // World rotation as Euler degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler);
    // World scale: the product of the scales up the chain (exact without rotated skew).
    Vector3 LossyScale() const;

    glm::mat4 LocalToWorldMatrix() const;
    glm::quat WorldRotation() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    // Moves under a new parent (null: scene root); keeps the world placement when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& childName) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    static glm::quat EulerToQuat(Vector3 euler);
    static Vector3 QuatToEuler(glm::quat q);

private:
    glm::mat4 LocalMatrix() const;

    Vector3 _localPosition;
    Vector3 _localEuler;
    Vector3 _localScale = Vector3::One();
};

}  // namespace vb
