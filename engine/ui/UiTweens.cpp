/*
 * Builds interface tweens from a getter, a setter, an end value and a duration, all handed to
 * Property. The lambdas hold the component by reference, so the component's address goes in as the
 * first argument to tie the tween to its lifetime. Without that tie, a setter could run on a
 * destroyed component.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vb::Tweens {

TweenHandle AnchorPos(RectTransform& t, Vector2 to, float d) {
    return Property<Vector2>(
        &t, [&t] { return t.AnchoredPosition(); },
        [&t](const Vector2& v) { t.SetAnchoredPosition(v); }, to, d);
}

TweenHandle AnchorPosX(RectTransform& t, float to, float d) {
    return Property<float>(
        &t, [&t] { return t.AnchoredPosition().x; },
        [&t](const float& v) {
            // Reads y at each step instead of once at the start, so an AnchorPosY tween on the
            // same transform can run alongside without being overwritten.
            t.SetAnchoredPosition({v, t.AnchoredPosition().y});
        },
        to, d);
}

TweenHandle AnchorPosY(RectTransform& t, float to, float d) {
    return Property<float>(
        &t, [&t] { return t.AnchoredPosition().y; },
        [&t](const float& v) {
            // Keeps the current x, the counterpart of AnchorPosX.
            t.SetAnchoredPosition({t.AnchoredPosition().x, v});
        },
        to, d);
}

TweenHandle Fade(Graphic& g, float to, float d) {
    return Property<float>(
        &g, [&g] { return g.Alpha(); }, [&g](const float& v) { g.SetAlpha(v); }, to, d);
}

TweenHandle Fade(CanvasGroup& g, float to, float d) {
    return Property<float>(
        &g, [&g] { return g.Alpha(); }, [&g](const float& v) { g.SetAlpha(v); }, to, d);
}

TweenHandle FillAmount(Image& image, float to, float d) {
    return Property<float>(
        &image, [&image] { return image.FillAmount(); },
        [&image](const float& v) { image.SetFillAmount(v); }, to, d);
}

TweenHandle GraphicColor(Graphic& g, Color to, float d) {
    return Property<Color>(
        &g, [&g] { return g.GetColor(); }, [&g](const Color& c) { g.SetColor(c); }, to, d);
}

// Text is a Graphic, so its colour takes the same path, and the tween is tied to the text itself.
TweenHandle TextColor(Text& text, Color to, float d) {
    return GraphicColor(text, to, d);
}

}  // namespace vb::Tweens
