/*
 * Draws a sprite as one quad by narrowing two rectangles: the target in the element's frame and
 * the source in texture pixels. DrawGraphic applies aspect fitting, then cover cropping, then the
 * fill cut, each working on what the step before left. AddPictures must derive its density from
 * the same width as DrawGraphic, or it would announce a different picture from the one drawn.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/PictureSet.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiLocator.h"

namespace vb {

void Image::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    // Each newly set sprite allows the missing-sprite message once more.
    _emptyLogged = false;
}

void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}

Vector2 Image::NativeSize() const {
    if (!_sprite.IsValid()) return {};
    return _sprite.size * ImageLoader::PIXELS_PER_UNIT;
}

void Image::SetNativeSize() {
    if (_sprite.IsValid()) GetRectTransform().SetSize(NativeSize());
}

void Image::AddPictures(const UiDrawState& state, PictureSet& set) const {
    if (!_sprite.art || DrawColor(state.alpha).a <= 0) return;
    set.Add(_sprite.art, _sprite.DensityForWidth(state.rect.Width() *
                                                 state.device->DrawnDensity(state.toTarget)));
}

void Image::DrawGraphic(const UiDrawState& state) {
    Color color = DrawColor(state.alpha);
    // Tested before the sprite, so a fully transparent image used as a blocker logs nothing.
    if (color.a <= 0) return;
    if (!_sprite.IsValid()) {
        // A picture was meant to be here: say so once, not once a frame.
        if (!_emptyLogged) {
            Log::Line("Image: " + UiLocator::PathOf(GetGameObject()) +
                      ": no sprite; it draws nothing");
            _emptyLogged = true;
        }
        return;
    }
    UiRect rect = state.rect;
    // Uses the full width, before aspect fitting shrinks the rectangle, as AddPictures does.
    SpriteFrame frame = _sprite.FrameAt(
        _sprite.DensityForWidth(rect.Width() * state.device->DrawnDensity(state.toTarget)));
    if (!frame) return;
    PixelRect source = frame.source;
    if (_preserveAspect && _sprite.size.x > 0 && _sprite.size.y > 0 && !rect.IsEmpty()) {
        float spriteRatio = _sprite.size.x / _sprite.size.y;
        float rectRatio = rect.Width() / rect.Height();
        // Shrink one side and keep the pivot's share of the space on each side.
        Vector2 pivot{-rect.min.x / rect.Width(), -rect.min.y / rect.Height()};
        if (rectRatio > spriteRatio) {
            float w = rect.Height() * spriteRatio;
            // In that 200 by 100 rectangle a square sprite gets width 100; a quarter of the spare
            // 100 goes left, giving -25 to 75.
            rect.min.x += (rect.Width() - w) * pivot.x;
            rect.max.x = rect.min.x + w;
        } else {
            float h = rect.Width() / spriteRatio;
            rect.min.y += (rect.Height() - h) * pivot.y;
            rect.max.y = rect.min.y + h;
        }
    }
    if (_cover && source.w > 0 && source.h > 0 && !rect.IsEmpty()) {
        float rectRatio = rect.Width() / rect.Height();
        float sourceRatio = static_cast<float>(source.w) / static_cast<float>(source.h);
        if (rectRatio > sourceRatio) {
            int h = static_cast<int>(static_cast<float>(source.w) / rectRatio + 0.5f);
            // The offset needs the old height, so it comes first. A 100 by 100 source in a 2:1
            // rectangle keeps 50 rows, starting 25 down.
            source.y += (source.h - h) / 2;
            source.h = h;
        } else {
            int w = static_cast<int>(static_cast<float>(source.h) * rectRatio + 0.5f);
            source.x += (source.w - w) / 2;
            source.w = w;
        }
    }
    if (_type == ImageType::FILLED) {
        if (_fillAmount <= 0) return;
        float w = rect.Width() * _fillAmount;
        // Target and source are cut by the same share, so the picture is not squeezed. At 0.25, a
        // 200-wide target becomes 50 and a 100-pixel source 25; filling from the right starts the
        // source at 75.
        int sw = static_cast<int>(static_cast<float>(source.w) * _fillAmount + 0.5f);
        if (_fillOrigin == FillOrigin::LEFT) {
            rect.max.x = rect.min.x + w;
        } else {
            rect.min.x = rect.max.x - w;
            source.x += source.w - sw;
        }
        source.w = sw;
        // A tiny fill can round to no source pixels, as 0.004 of 100 does, and then nothing is
        // drawn.
        if (source.w <= 0) return;
    }
    state.device->DrawQuad(*frame.texture, source, UiGeometry::Corners(state.toTarget, rect), color,
                           BlendMode::NORMAL);
}

}  // namespace vb
