#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace vb {

// One active element met by a walk over a canvas tree, with what its ancestors give it.
struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;  // null for a plain Transform inside the tree
    Affine2D toTarget;              // own frame to the walk's target (pixels)
    UiRect localRect;               // own rectangle in its own frame
    float alpha = 1;                // canvas groups multiplied
    bool blocksRaycasts = true;     // every canvas group above lets hits stop here
    bool interactable = true;       // every canvas group above allows interaction
    bool clipped = false;           // a RectMask above limits it to `clip`
    UiRect clip;                    // in target pixels
};

// Walks a canvas's active tree in drawing order (parents before children, siblings in
// order), carrying placement, group alpha, raycast blocking and mask clipping down. Used to
// draw, to find pointer hits and to locate elements by name. Stateless.
class CanvasWalker {
public:
    // `visit(const UiNode&)` returns false to skip the node's children. With `asActive`, that
    // element and those above it are walked even when turned off (a view not shown yet).
    template <class Visit>
    static void Walk(GameObject& root, const Affine2D& rootToTarget, Visit&& visit,
                     const GameObject* asActive = nullptr) {
        UiNode node;
        node.toTarget = rootToTarget;
        if (RectTransform* rect = root.GetComponent<RectTransform>())
            node.localRect = rect->RectIn({});
        Enter(root, node, visit, asActive);
    }

private:
    template <class Visit>
    static void Enter(GameObject& object, UiNode& node, Visit& visit, const GameObject* asActive) {
        node.object = &object;
        node.rect = object.GetComponent<RectTransform>();
        if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
            group && group->Enabled()) {
            if (group->IgnoreParentGroups()) {
                node.alpha = group->Alpha();
                node.blocksRaycasts = group->BlocksRaycasts();
                node.interactable = group->Interactable();
            } else {
                node.alpha *= group->Alpha();
                node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
                node.interactable = node.interactable && group->Interactable();
            }
        }
        if (!visit(static_cast<const UiNode&>(node))) return;
        if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
            UiRect box = UiGeometry::Bounds(UiGeometry::Corners(node.toTarget, node.localRect));
            node.clip = node.clipped ? node.clip.Intersect(box) : box;
            node.clipped = true;
            if (node.clip.IsEmpty()) return;
        }
        for (const auto& child : object.Children()) {
            if (child->IsDestroying()) continue;
            if (!child->ActiveSelf() && !(asActive && asActive->IsWithin(*child))) continue;
            UiNode childNode = node;
            if (RectTransform* rect = child->GetComponent<RectTransform>()) {
                childNode.toTarget = node.toTarget * rect->LocalMatrix(node.localRect);
                childNode.localRect = rect->RectIn(node.localRect);
            } else {
                const Transform& t = child->GetTransform();
                Vector3 p = t.LocalPosition();
                Vector3 s = t.LocalScale();
                childNode.toTarget =
                    node.toTarget * Affine2D::TRS({p.x, p.y}, t.LocalEulerAngles().z, {s.x, s.y});
                childNode.localRect = {};
            }
            Enter(*child, childNode, visit, asActive);
        }
    }
};

}  // namespace vb
