/*
 * Draws art through a mask in two stages: the art and mask are combined in an offscreen texture,
 * then the result is placed on the target with the tint. DrawMasked measures the quad in target
 * pixels, ComposedArea turns that into a size, and Compose fits the texture and redraws it only if
 * its recorded inputs differ. The tint is not among those inputs, so fading or recolouring a layer
 * costs no new composition.
 */
#include "engine/render/MaskCompositor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace vb {

MaskCompositor::MaskCompositor(SDL_Renderer* renderer) : _composed(renderer, 1, 1) {}

namespace {
// A new texture gets this much room to grow, so a slow zoom does not remake it every frame.
constexpr int ROUND_TO = 64;

// Rounds up to a multiple of 64, but not past `most`: 130 gives 192, or 150 when `most` is 150.
int RoundUp(int pixels, int most) {
    return std::min(most, (pixels + ROUND_TO - 1) / ROUND_TO * ROUND_TO);
}

float Length(Vector2 v) {
    return std::hypot(v.x, v.y);
}
}  // namespace

PixelRect MaskCompositor::ComposedArea(PixelRect artSource, Vector2 shown) {
    auto side = [](float pixels, int most) {
        // The 0.01 absorbs float noise, so 200.005 gives 200 and not 201. The inner max keeps
        // clamp's upper bound from falling below its lower one when the art has an empty side.
        return std::clamp(static_cast<int>(std::ceil(pixels - 0.01f)), 1, std::max(1, most));
    };
    return PixelRect{0, 0, side(shown.x, artSource.w), side(shown.y, artSource.h)};
}

void MaskCompositor::Fit(PixelRect area, PixelRect artSource) {
    const int w = _composed.Width();
    const int h = _composed.Height();
    const bool fits = area.w <= w && area.h <= h;
    // Compares pixel counts, in 64 bits so the products cannot overflow. In a 256 x 256 texture
    // (65536 pixels), 182 x 182 is kept (66248 when doubled), while 180 x 180 (64800) makes it
    // smaller.
    const bool wasteful = 2 * static_cast<int64_t>(area.w) * area.h < static_cast<int64_t>(w) * h;
    if (fits && !wasteful) return;
    // The growing room ends at the art's own size, yet the limit is never below `area`, which a
    // direct caller of Compose may make larger than the art.
    _composed.SetWidth(RoundUp(area.w, std::max(area.w, artSource.w)));
    _composed.SetHeight(RoundUp(area.h, std::max(area.h, artSource.h)));
}

RenderTexture* MaskCompositor::Compose(RenderDevice& device, const Texture& art,
                                       PixelRect artSource, RenderTexture& mask, MaskEffect effect,
                                       PixelRect area) {
    Texture* maskTexture = mask.GetTexture();
    if (!art.IsValid() || maskTexture == nullptr || artSource.w <= 0 || artSource.h <= 0 ||
        area.w <= 0 || area.h <= 0) {
        return nullptr;
    }
    // Fit comes before the inputs are gathered, because it may replace the texture whose serial
    // and version they record.
    Fit(area, artSource);
    Texture* composed = _composed.GetTexture();
    if (composed == nullptr) return nullptr;
    const Inputs inputs{art.Serial(),           art.Version(), artSource, maskTexture->Serial(),
                        maskTexture->Version(), effect,        area,      composed->Serial(),
                        composed->Version()};
    // A frame nobody sees draws nothing: what C holds is still what the inputs were.
    if (inputs == _last || device.IsDry()) return &_composed;

    RenderTexture* previousTarget = device.Target();
    PixelRect previousViewport = device.Viewport();
    device.SetTarget(&_composed);
    device.Clear(Color::Clear());
    auto w = static_cast<float>(area.w);
    auto h = static_cast<float>(area.h);
    // Covers only `area`, not the whole texture, which may be larger after rounding.
    Quad whole = {Vector2(0, 0), Vector2(w, 0), Vector2(w, h), Vector2(0, h)};
    device.DrawQuad(art, artSource, whole, Color::White(), BlendMode::NORMAL);
    device.DrawQuad(*maskTexture, whole, Color::White(),
                    effect == MaskEffect::HIDE_WHERE_PAINTED ? BlendMode::ERASE_BY_ALPHA
                                                             : BlendMode::KEEP_BY_ALPHA);
    // The target goes back before the viewport, so that the viewport is set on the caller's target
    // and not on C.
    device.SetTarget(previousTarget);
    device.SetViewport(previousViewport);
    _last = inputs;
    // `inputs` was filled before the drawing above, which may have moved C's version; storing the
    // later one lets the next call with the same inputs match.
    _last.composedVersion = composed->Version();
    ++_composeCount;
    return &_composed;
}

void MaskCompositor::DrawMasked(RenderDevice& device, const Texture& art, PixelRect artSource,
                                RenderTexture& mask, MaskEffect effect, const Quad& corners,
                                Color tint) {
    if (!device.SupportsMaskEffects()) {
        if (!_fallbackLogged) {
            Log::Line(
                "MaskCompositor: the renderer lacks custom blend modes; masked art is "
                "drawn unmasked");
            _fallbackLogged = true;
        }
        device.DrawQuad(art, artSource, corners, tint, BlendMode::NORMAL);
        return;
    }
    // The quad's sides in the target's pixels.
    const float scale = device.OutputScale();
    // Top and left edges, so a rotated quad is measured along its own sides. A 150 x 80 quad at
    // scale 2 shows 300 x 160 pixels; art of 256 x 512 is then composed at 256 x 160.
    Vector2 shown(Length(corners[1] - corners[0]) * scale, Length(corners[3] - corners[0]) * scale);
    PixelRect area = ComposedArea(artSource, shown);
    RenderTexture* composed = Compose(device, art, artSource, mask, effect, area);
    if (composed == nullptr) return;
    device.DrawQuad(*composed->GetTexture(), area, corners, tint, BlendMode::PREMULTIPLIED);
}

}  // namespace vb
