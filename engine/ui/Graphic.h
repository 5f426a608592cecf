#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/UiRect.h"

namespace vb {

class PictureSet;
class RenderDevice;
class RectTransform;

// What a graphic gets when its canvas draws it.
struct UiDrawState {
    RenderDevice* device = nullptr;
    Affine2D toTarget;  // the element's own frame (canvas units, y up) to target pixels
    UiRect rect;        // the element's rectangle in its own frame
    float alpha = 1;    // the product of the canvas groups above it
};

// Base of the interface elements that draw and take pointer hits (images, texts): a colour
// with alpha, a raycast-target flag and the tint a button's colour state lays over it.
// Owned by its GameObject, beside its RectTransform.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    // Multiplied over the colour; set by a Selectable for its colour states.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }

    RectTransform& GetRectTransform() const;

    virtual void DrawGraphic(const UiDrawState& state) = 0;
    // Adds the vector pictures DrawGraphic would make in `state`, at their densities.
    virtual void AddPictures(const UiDrawState& /*state*/, PictureSet& /*set*/) const {}
    // Whether a point of the element's own frame hits it.
    virtual bool HitTest(Vector2 local, const UiRect& rect) const { return rect.Contains(local); }

protected:
    void OnCreated() override;
    // Colour, state tint and the group alpha together.
    Color DrawColor(float groupAlpha) const;

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace vb
