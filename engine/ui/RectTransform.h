#pragma once

#include <string>

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/UiRect.h"

namespace vb {

class Canvas;

// The rectangle of an interface element inside its parent's rectangle: anchors (fractions of
// the parent), pivot, anchored position and size delta, all in canvas units with y up. It sits
// beside the object's Transform: the layout writes the pivot's place into the Transform's local
// position, and a change made to that local position (a tween, a reset) is read back as a move
// of the anchored position. Rotation and scale come from the Transform. Owned by its GameObject.
class RectTransform final : public Component {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);
    // A new child element of `parent`, `size` big, centred at `centre` (parent units, y up).
    static RectTransform& CreateChild(const std::string& name, GameObject& parent, Vector2 centre,
                                      Vector2 size);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Anchors on the parent's corners and both offsets zero: fills the parent.
    void Stretch();
    // Sets the size delta so that the rectangle has this size with the current anchors.
    void SetSize(Vector2 size);

    // The rectangle in its own frame (the pivot at the origin), in canvas units.
    UiRect Rect() const;
    Vector2 Size() const { return Rect().Size(); }
    // The same for a given parent rectangle (what the layout and the drawing walk use).
    UiRect RectIn(const UiRect& parentRect) const;
    // Where the pivot sits in the parent's frame.
    Vector2 LocalPivotPosition(const UiRect& parentRect) const;
    // The parent's rectangle: empty at the origin for a root canvas or a parent without one.
    UiRect ParentRect() const;

    // Own frame to the parent's frame, from the pivot position, the Transform's z rotation and
    // its x and y scale.
    Affine2D LocalMatrix(const UiRect& parentRect) const;
    // Own frame to the root canvas's frame (the root canvas's own frame is the identity).
    Affine2D LocalToCanvas() const;
    // The root canvas this element draws in; null outside a canvas.
    Canvas* RootCanvas() const;
    // The rectangle's corners on the screen (reference pixels, origin top left) as a bounding
    // box; empty when its canvas has not been placed on the screen.
    std::optional<UiRect> ScreenBounds() const;

    // Layout pass: puts the pivot's place into the Transform for the parent rectangle.
    void WriteTransform(const UiRect& parentRect);

private:
    // Reads back a move of the Transform's local position made since the last write.
    void Sync() const;
    void WriteTransform() { WriteTransform(ParentRect()); }
    bool IsRootCanvas() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _anchoredPosition;
    mutable Vector2 _writtenLocal;
};

}  // namespace vb
