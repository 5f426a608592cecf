#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenHandle.h"

namespace vb {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

// Tween factories for the interface, built on Tweens::Property. Each tween belongs to the
// component it animates and stops quietly when that component is destroyed.
namespace Tweens {

TweenHandle AnchorPos(RectTransform& target, Vector2 to, float duration);
TweenHandle AnchorPosX(RectTransform& target, float to, float duration);
TweenHandle AnchorPosY(RectTransform& target, float to, float duration);
// The alpha of an image or a text, its colour kept.
TweenHandle Fade(Graphic& target, float to, float duration);
TweenHandle Fade(CanvasGroup& target, float to, float duration);
TweenHandle FillAmount(Image& target, float to, float duration);
// The whole colour of a text (or any graphic), alpha included.
TweenHandle TextColor(Text& target, Color to, float duration);
TweenHandle GraphicColor(Graphic& target, Color to, float duration);

}  // namespace Tweens
}  // namespace vb
