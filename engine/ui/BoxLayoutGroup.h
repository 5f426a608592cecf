#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vb {

// Places its children one after another along an axis (a row or a column) with spacing,
// optionally sizing each to its preferred size on either axis. Base of HorizontalLayoutGroup
// and VerticalLayoutGroup; owned by its GameObject.
class BoxLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Sizes children to their preferred width or height instead of keeping theirs.
    bool ControlChildWidth() const { return _controlWidth; }
    void SetControlChildWidth(bool on) { _controlWidth = on; }
    bool ControlChildHeight() const { return _controlHeight; }
    void SetControlChildHeight(bool on) { _controlHeight = on; }
    bool IsVertical() const { return _vertical; }

    void Arrange(RectTransform& self, const UiRect& rect) override;
    Vector2 PreferredSize(GameObject& self, float widthLimit) override;

protected:
    explicit BoxLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    Vector2 ChildSize(RectTransform& child) const;

    bool _vertical;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
};

}  // namespace vb
