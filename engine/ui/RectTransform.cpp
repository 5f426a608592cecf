/*
 * Turns anchors, pivot, size delta and anchored position into rectangles and matrices, and keeps
 * them in step with the Transform. Setters follow one order: Sync takes in outside moves, the
 * field changes, then WriteTransform stores the new pivot place. Parent rectangles are not cached;
 * ParentRect recomputes them up the tree on each call. The layout pass avoids that walk by passing
 * the parent rectangle in.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"

namespace vb {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::CreateChild(const std::string& name, GameObject& parent,
                                          Vector2 centre, Vector2 size) {
    RectTransform& rect = Of(GameObject::Create(name, &parent.GetTransform()));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
}

// Const because getters call it too; the two fields it changes are mutable. If the last written
// place was (0, 0) and a tween set (5, 0), the anchored position grows by 5 in x and the new place
// is remembered, so the move is counted once.
void RectTransform::Sync() const {
    Vector3 local = GetTransform().LocalPosition();
    Vector2 now{local.x, local.y};
    if (now == _writtenLocal) return;
    _anchoredPosition += now - _writtenLocal;
    _writtenLocal = now;
}

void RectTransform::WriteTransform(const UiRect& parentRect) {
    // An outside move must be taken in before the local position is overwritten, or it would be
    // lost.
    Sync();
    Vector2 place = LocalPivotPosition(parentRect);
    Vector3 local = GetTransform().LocalPosition();
    // Only x and y belong to the layout; z is carried over from the Transform.
    if (place.x != local.x || place.y != local.y)
        GetTransform().SetLocalPosition({place.x, place.y, local.z});
    // Recorded even when nothing was written, because the next Sync measures moves from this
    // place.
    _writtenLocal = place;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Sync();
    _anchorMin = anchor;
    WriteTransform();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Sync();
    _anchorMax = anchor;
    WriteTransform();
}

// Size delta and anchored position keep their numbers, so changing the anchors can move and resize
// the rectangle. Setting both anchors here writes the Transform once.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    WriteTransform();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Sync();
    _pivot = pivot;
    WriteTransform();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Without this, the Sync inside WriteTransform would add a pending outside move on top of the
    // new position.
    Sync();
    _anchoredPosition = position;
    WriteTransform();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Sync();
    _sizeDelta = size;
    WriteTransform();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2(1, 1) - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // OffsetMin also syncs, so the fields below are up to date.
    Vector2 change = offset - OffsetMin();
    _sizeDelta -= change;
    // Keeps the upper-right corner in place. With size 100, a centred pivot and a change of 10,
    // the size becomes 90 and the pivot moves by 5: the far edge was 50 from the pivot and is now
    // 5 + 45.
    _anchoredPosition += Vector2::Scale(change, Vector2(1, 1) - _pivot);
    WriteTransform();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - OffsetMax();
    _sizeDelta += change;
    // The mirror case: moving the pivot by its own share of the growth holds the lower-left corner
    // still.
    _anchoredPosition += Vector2::Scale(change, _pivot);
    WriteTransform();
}

void RectTransform::Stretch() {
    Sync();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
    WriteTransform();
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 parentSize = ParentRect().Size();
    // The anchors already supply part of the size. In a parent 400 wide with anchors 0 and 1,
    // asking for 380 stores a size delta of -20.
    SetSizeDelta(size - Vector2::Scale(parentSize, _anchorMax - _anchorMin));
}

UiRect RectTransform::RectIn(const UiRect& parentRect) const {
    // Anchor span plus size delta: a 400 wide parent, anchors 0 and 1 and a delta of -20 give 380,
    // which a centred pivot spreads from -190 to 190.
    Vector2 size = Vector2::Scale(parentRect.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    Vector2 min = -Vector2::Scale(size, _pivot);
    return {min, min + size};
}

UiRect RectTransform::Rect() const {
    return RectIn(ParentRect());
}

Vector2 RectTransform::LocalPivotPosition(const UiRect& parentRect) const {
    Vector2 anchorMin = parentRect.min + Vector2::Scale(parentRect.Size(), _anchorMin);
    Vector2 anchorMax = parentRect.min + Vector2::Scale(parentRect.Size(), _anchorMax);
    // The pivot also picks the point between the anchors. For a parent from -200 to 200, anchors 0
    // and 1 and pivot 0.25, the reference is -100; an anchored position of 30 then gives -70.
    Vector2 reference = anchorMin + Vector2::Scale(anchorMax - anchorMin, _pivot);
    return reference + AnchoredPosition();
}

bool RectTransform::IsRootCanvas() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

UiRect RectTransform::ParentRect() const {
    // With an empty parent the anchors add nothing, so a root canvas's size is its size delta.
    if (IsRootCanvas()) return {};
    GameObject* parent = GetGameObject().Parent();
    if (!parent) return {};
    const RectTransform* parentRect = parent->GetComponent<RectTransform>();
    return parentRect ? parentRect->Rect() : UiRect{};
}

Affine2D RectTransform::LocalMatrix(const UiRect& parentRect) const {
    const Transform& t = GetTransform();
    Vector3 scale = t.LocalScale();
    return Affine2D::TRS(LocalPivotPosition(parentRect), t.LocalEulerAngles().z,
                         {scale.x, scale.y});
}

Affine2D RectTransform::LocalToCanvas() const {
    if (IsRootCanvas()) return Affine2D::Identity();
    Affine2D own = LocalMatrix(ParentRect());
    GameObject* parent = GetGameObject().Parent();
    if (!parent) return own;
    // The own matrix is on the right because it applies first; the recursion ends at the root
    // canvas.
    if (const RectTransform* parentRect = parent->GetComponent<RectTransform>())
        return parentRect->LocalToCanvas() * own;
    // A plain Transform between two interface elements: its local placement only.
    const Transform& pt = parent->GetTransform();
    Vector3 p = pt.LocalPosition();
    Vector3 s = pt.LocalScale();
    return Affine2D::TRS({p.x, p.y}, pt.LocalEulerAngles().z, {s.x, s.y}) * own;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The search goes on past the first canvas, so the outermost one wins over nested ones.
    for (GameObject* o = &GetGameObject(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) found = canvas;
    return found;
}

std::optional<UiRect> RectTransform::ScreenBounds() const {
    Canvas* canvas = RootCanvas();
    if (!canvas || !canvas->HasScreenMapping()) return std::nullopt;
    // The corners are transformed before the box is taken, so a rotated element gets the box
    // around its turned shape.
    return UiGeometry::Bounds(
        UiGeometry::Corners(canvas->CanvasToScreen() * LocalToCanvas(), Rect()));
}

}  // namespace vb
