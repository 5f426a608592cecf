/*
 * Walks an element tree from parent to child, fitting, placing and arranging on the way, and
 * answers how big an element would like to be. Rebuild hands its computed rectangle down the
 * recursion, so a parent is settled before its children are worked out.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vb {

void LayoutRebuilder::ForceRebuild(RectTransform& rect) {
    if (Canvas* canvas = rect.RootCanvas()) {
        canvas->UpdateLayout();
        return;
    }
    Rebuild(rect.GetGameObject(), rect.ParentRect());
}

void LayoutRebuilder::Rebuild(GameObject& object, const UiRect& parentRect) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    UiRect own;
    if (rect) {
        if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled())
            fitter->Fit(*rect, parentRect);
        rect->WriteTransform(parentRect);
        // Taken after the fit, so that Arrange and the children see the fitted size.
        own = rect->RectIn(parentRect);
        if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
            group->Arrange(*rect, own);
    }
    // Runs after Arrange, which may move or resize these children. For an object without a
    // RectTransform `own` is still the default rectangle, and the children are laid out against
    // that.
    for (const auto& child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroying()) Rebuild(*child, own);
}

Vector2 LayoutRebuilder::PreferredSize(GameObject& object, float widthLimit) {
    // The first match wins: an enabled group takes precedence over a text or image on the same
    // object.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
        return group->PreferredSize(object, widthLimit);
    if (auto* text = object.GetComponent<Text>(); text && text->Enabled())
        return text->PreferredSize(widthLimit > 0 ? widthLimit : 0);
    if (auto* image = object.GetComponent<Image>(); image && image->Enabled() && image->HasSprite())
        return image->NativeSize();
    if (auto* rect = object.GetComponent<RectTransform>()) return rect->Size();
    return {};
}

}  // namespace vb
