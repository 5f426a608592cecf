#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UiRect.h"

namespace vb {

class GameObject;
class RectTransform;

// The layout pass: top down, each element is first sized by its ContentSizeFitter, then
// placed in its parent's rectangle, then its LayoutGroup places its children. Canvases run it
// before every draw; ForceRebuild runs it at once, so a size read right after a change (a
// toast's background around new text) is already right. Stateless.
class LayoutRebuilder {
public:
    // Lays out the whole canvas that holds `rect` (or its own subtree outside any canvas).
    static void ForceRebuild(RectTransform& rect);
    // Lays out `object` and its active subtree inside `parentRect`.
    static void Rebuild(GameObject& object, const UiRect& parentRect);

    // The size an element asks for: a layout group's from its children, a text's rendered
    // size (wrapped at `widthLimit` when that is positive), an image's native size, or its
    // current size.
    static Vector2 PreferredSize(GameObject& object, float widthLimit = -1);
};

}  // namespace vb
