#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiRect.h"

namespace vb {

class GameObject;
class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Base of the components that place their element's children (grids, rows, columns) during
// the layout pass. Children it places are anchored to its top-left corner and sized by it.
// Owned by its GameObject.
class LayoutGroup : public Component {
public:
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    // Where the block of children sits when it is smaller than the free space.
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    // Layout pass: places the active children inside `rect` (the element's own rectangle).
    virtual void Arrange(RectTransform& self, const UiRect& rect) = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize(GameObject& self, float widthLimit) = 0;

protected:
    LayoutGroup() = default;
    // The children that take part: active ones with a RectTransform, in sibling order.
    static std::vector<RectTransform*> LayoutChildren(GameObject& self);
    // Puts a child's rectangle at `topLeft` (x right, y down from the parent's top-left
    // corner) with `size`.
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);

private:
    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UPPER_LEFT;
};

}  // namespace vb
