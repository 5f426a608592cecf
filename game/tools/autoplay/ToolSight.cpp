/*
 * Reads a step's object tree to find its tool and its armed targets, and does the plane geometry
 * for steering one onto the other. Nothing is cached, so positions hold only for the moment of the
 * call.
 */
#include "game/tools/autoplay/ToolSight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/play/FocusPoint.h"

namespace vb {

namespace {
// Searches depth first. An inactive object hides its whole subtree, and a tagged object without a
// collider is passed over, so FindTool can read the collider's offset without a null check.
const GameObject* FindTagged(const GameObject& object, const std::string& tag) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.CompareTag(tag) && object.GetComponent<Collider2D>()) return &object;
    for (const auto& child : object.Children())
        if (const GameObject* found = FindTagged(*child, tag)) return found;
    return nullptr;
}
}  // namespace

std::optional<ToolSight::Tool> ToolSight::FindTool(const GameObject& step) {
    const GameObject* tool = FindTagged(step, FocusPoint::TOOL_TAG);
    if (!tool) return std::nullopt;
    const Transform& t = tool->GetTransform();
    const Vector2 offset = tool->GetComponent<Collider2D>()->Offset();
    Tool sight;
    sight.origin = t.Position();
    sight.tip = t.TransformPoint(Vector3(offset.x, offset.y, 0));
    return sight;
}

std::vector<Vector3> ToolSight::ArmedTargets(const GameObject& step) {
    std::vector<Vector3> targets;
    for (FocusPoint* point : step.GetComponentsInChildren<FocusPoint>())
        if (point->IsActive()) targets.push_back(point->GetTransform().Position());
    return targets;
}

Vector3 ToolSight::FingerFor(const Tool& tool, Vector3 target) {
    // Tip (2, 3) with origin (2, 1) and target (5, 5) puts the finger at (5, 3).
    Vector3 finger = target - (tool.tip - tool.origin);
    finger.z = 0;
    return finger;
}

// Compares squared distances in x and y only; the first of equals wins. An empty list also gives
// 0, so callers check for that before indexing.
size_t ToolSight::Nearest(const std::vector<Vector3>& points, Vector3 from) {
    size_t best = 0;
    float bestDistance = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 d = points[i] - from;
        const float distance = d.x * d.x + d.y * d.y;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace vb
