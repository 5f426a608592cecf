#pragma once

#include "engine/math/Color.h"
#include "engine/render/Affine2D.h"
#include "engine/render/BlendMode.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace vb {

class RenderDevice;

// Shows a layer's art through a painted mask, on the GPU, with one render texture that it owns,
// made at the size the layer is shown at (never more pixels than the art has). One per masked
// layer, owned by the component showing the layer.
//
// Compose, in the top-left corner of its own render texture C (cleared to transparent):
//   1. the art with NORMAL blending: C = art premultiplied by its alpha;
//   2. the whole mask over the whole of C, with ERASE_BY_ALPHA (C *= 1 - paint) to hide where
//      painted, or KEEP_BY_ALPHA (C *= paint) to show only where painted; the art's own alpha
//      is still in C, so nothing shows outside its shape.
// Then that corner of C is drawn as a PREMULTIPLIED quad. Paint is the mask's alpha (see
// MaskEffect); the mask is stretched over the art, so mask and art texture coordinates coincide.
// While a layer zooms, C is kept as long as the new size fits in it and fills at least half of
// it, so it is not made anew every frame. C is composed again only when what goes into it
// changed: the art, the mask's pixels (a stroke drew into it), the effect or the area.
class MaskCompositor {
public:
    explicit MaskCompositor(SDL_Renderer* renderer);

    // The composed size for art shown at `shown` pixels: those pixels rounded up, at least one,
    // at most the art's own.
    static PixelRect ComposedArea(PixelRect artSource, Vector2 shown);

    // Composes into the top-left `area` of the owned render texture and returns the texture; null
    // when it cannot be made. The device's target and viewport are as before afterwards.
    RenderTexture* Compose(RenderDevice& device, const Texture& art, PixelRect artSource,
                           RenderTexture& mask, MaskEffect effect, PixelRect area);
    // Times C was composed, for tests.
    int ComposeCount() const { return _composeCount; }

    // Composes at the size shown, then draws the result over `corners` in the current target.
    // Without custom blend modes (logged once) the art is drawn plain, unmasked.
    void DrawMasked(RenderDevice& device, const Texture& art, PixelRect artSource,
                    RenderTexture& mask, MaskEffect effect, const Quad& corners, Color tint);

private:
    // Makes the texture fit `area`, keeping the one there when it is not much larger.
    void Fit(PixelRect area, PixelRect artSource);

    // What C was last composed from.
    struct Inputs {
        uint64_t art = 0;
        uint64_t artVersion = 0;
        PixelRect artSource;
        uint64_t mask = 0;
        uint64_t maskVersion = 0;
        MaskEffect effect = MaskEffect::HIDE_WHERE_PAINTED;
        PixelRect area;
        uint64_t composed = 0;  // C's own serial and version: C made anew is empty
        uint64_t composedVersion = 0;
        bool operator==(const Inputs&) const = default;
    };

    RenderTexture _composed;
    Inputs _last;
    int _composeCount = 0;
    bool _fallbackLogged = false;
};

}  // namespace vb
