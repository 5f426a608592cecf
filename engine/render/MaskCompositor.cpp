#include "engine/render/MaskCompositor.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace vb {

MaskCompositor::MaskCompositor(SDL_Renderer* renderer) : _composed(renderer, 1, 1) {}

RenderTexture* MaskCompositor::Compose(RenderDevice& device, const Texture& art,
                                       PixelRect artSource, RenderTexture& mask,
                                       MaskEffect effect) {
    Texture* maskTexture = mask.GetTexture();
    if (!art.IsValid() || maskTexture == nullptr || artSource.w <= 0 || artSource.h <= 0) {
        return nullptr;
    }
    _composed.SetWidth(artSource.w);
    _composed.SetHeight(artSource.h);
    if (_composed.GetTexture() == nullptr) return nullptr;

    RenderTexture* previousTarget = device.Target();
    PixelRect previousViewport = device.Viewport();
    device.SetTarget(&_composed);
    device.Clear(Color::Clear());
    auto w = static_cast<float>(artSource.w);
    auto h = static_cast<float>(artSource.h);
    Quad whole = {Vector2(0, 0), Vector2(w, 0), Vector2(w, h), Vector2(0, h)};
    device.DrawQuad(art, artSource, whole, Color::White(), BlendMode::NORMAL);
    device.DrawQuad(*maskTexture, whole, Color::White(),
                    effect == MaskEffect::HIDE_WHERE_PAINTED ? BlendMode::ERASE_BY_ALPHA
                                                             : BlendMode::KEEP_BY_ALPHA);
    device.SetTarget(previousTarget);
    device.SetViewport(previousViewport);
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
    RenderTexture* composed = Compose(device, art, artSource, mask, effect);
    if (composed == nullptr) return;
    device.DrawQuad(*composed->GetTexture(), corners, tint, BlendMode::PREMULTIPLIED);
}

}  // namespace vb
