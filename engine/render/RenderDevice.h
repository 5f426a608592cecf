#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/platform/ViewFit.h"
#include "engine/render/Affine2D.h"
#include "engine/render/BlendMode.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/ScreenCommand.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vb {

// The drawing surface of the engine over SDL_Renderer: picks the target (the screen's
// reference view or a render texture), clears, sets viewports and draws textured quads whose
// corners the caller has already placed. Owned by the app next to SdlContext; borrows the
// renderer. Knows nothing of scene objects.
//
// On the screen, target pixels are reference pixels (1080 x 1920 by default): the view is
// scaled to fit the drawable and centred, with black bars on the rest.
//
// Between BeginScreenPass and EndScreenPass the screen's clears and quads are recorded and
// drawn at the end, and not at all when the frame shows what the screen already shows (see
// ScreenPass); drawing into render textures happens at once. VB_REDRAW_ALL=1 in the
// environment (or SetRedrawAll) draws everything as it comes, every frame.
class RenderDevice {
public:
    explicit RenderDevice(SDL_Renderer* renderer, Vector2 referenceSize = {1080, 1920});
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Renderer() const { return _renderer; }

    // Null is the screen. Resets the viewport to the whole target. Call it again for the
    // screen at the start of each screen pass: a resized window moved the view.
    void SetTarget(RenderTexture* target);
    RenderTexture* Target() const { return _target; }
    // Pixels of the render texture, or the reference size on the screen.
    Vector2 TargetSize() const;
    // The reference view in drawable (output) pixels.
    ViewFit ScreenFit() const;

    // Output pixels per world unit for something placed by `toTarget` (local units to target
    // pixels) on the current target: what a vector sprite is rasterised for.
    float DrawnDensity(const Affine2D& toTarget) const;
    // Whether any of the quad can land inside the viewport.
    bool OnTarget(const Quad& corners) const;

    // Drawable pixels per target pixel: what corners in target pixels cover on the drawable.
    float OutputScale() const { return _outputScale; }

    // A rectangle of the target, in target pixels; quad corners are relative to its corner.
    void SetViewport(PixelRect rect);
    PixelRect Viewport() const { return _viewport; }

    // Fills the viewport with `color`, alpha included (on the screen the bars go black).
    void Clear(Color color);

    // Quads drawn from now on touch only this rectangle of the viewport (target pixels,
    // relative to the viewport); nullopt for none. The screen and render textures have one
    // each, as the renderer keeps them: a render texture starts with none.
    void SetClip(std::optional<PixelRect> clip);
    std::optional<PixelRect> Clip() const { return _target ? _targetClip : _screenClip; }

    // The frame's drawing on the screen: recorded from Begin, drawn (or found unchanged) at End.
    void BeginScreenPass();
    void EndScreenPass();
    // The next screen pass draws even if nothing changed: the window was exposed or resized,
    // or the frame is kept as a screenshot.
    void RequestRepaint();
    // Whether anything was drawn on the screen since the last call: a frame worth presenting.
    bool TakeScreenDrawn();
    // Off: no skipping, no cached picture, no culling; every command draws as it comes.
    void SetRedrawAll(bool redrawAll);
    bool RedrawsAll() const { return !_pass->Enabled(); }
    const ScreenPass::Stats& PassStats() const { return _pass->GetStats(); }
    int64_t Presents() const { return _presents; }
    bool HasScreenCache() const { return _pass->HasCache(); }
    // Gives back the cached picture of the still layers (its pixels were lost).
    void ReleaseScreenCache() { _pass->ReleaseCache(); }

    // Dry: clears and quads return at once, while everything else (targets, viewports, the
    // textures drawing asks for) goes on as usual. A pass that is not shown still makes and
    // keeps the same pictures as one that is.
    void SetDry(bool dry) { _dry = dry; }
    bool IsDry() const { return _dry; }

    // A rectangle of `texture` stretched over `corners` (see Quad for their order), its colour
    // multiplied by `tint`. PREMULTIPLIED premultiplies the tint too.
    void DrawQuad(const Texture& texture, PixelRect source, const Quad& corners, Color tint,
                  BlendMode mode);
    void DrawQuad(const Texture& texture, const Quad& corners, Color tint, BlendMode mode);

    // Stamps `stamp` into `target` with NORMAL blending, its pivot at `point` (target pixels,
    // origin top left), `sizeInPixels` big, turned by `degrees`; the current target and
    // viewport are kept.
    void DrawStamp(RenderTexture& target, const Sprite& stamp, Vector2 point, Vector2 sizeInPixels,
                   float degrees = 0, Color tint = Color::White());

    // Whether the renderer accepted the blend mode; unsupported modes draw as NORMAL.
    bool SupportsBlendMode(BlendMode mode) const;
    bool SupportsMaskEffects() const;

    // The reference view as it is on the screen now, in drawable pixels.
    [[nodiscard]] std::optional<RgbaImage> ReadScreen();
    void Present();
    // Sends every queued draw to the GPU and waits until it is done.
    void Finish();

private:
    friend class ScreenPass;
    void ApplyTargetState();
    void ApplyClip();
    // What was drawn into the current render texture; draws recorded from it come first.
    void TouchTarget();
    ScreenCommand ScreenState(ScreenCommand::Kind kind) const;
    void RunOnScreen(const ScreenCommand& command);
    static void OnTextureRelease(const Texture& texture);
    // The renderer's state for drawing a recorded screen command on the screen.
    void ApplyScreenState(const ViewFit& fit, const ScreenCommand& command);
    void EmitClear(Color color, bool screen, bool whole, PixelRect viewport);
    void EmitQuad(SDL_Texture* native, int width, int height, PixelRect source, const Quad& corners,
                  Color tint, BlendMode mode);

    SDL_Renderer* _renderer;
    Vector2 _referenceSize;
    RenderTexture* _target = nullptr;
    PixelRect _viewport;
    float _outputScale = 1;  // drawable pixels per target pixel
    std::array<bool, BLEND_MODE_COUNT> _supported{};
    bool _drawFailureLogged = false;  // one line, not one a frame
    bool _dry = false;
    std::optional<PixelRect> _screenClip;
    std::optional<PixelRect> _targetClip;
    std::unique_ptr<ScreenPass> _pass;
    bool _screenDrawn = false;
    int64_t _presents = 0;
};

}  // namespace vb
