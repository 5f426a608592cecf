/*
 * Turns clears and textured quads into SDL calls along two routes that meet in EmitClear and
 * EmitQuad. With a render texture as target they are emitted at once; with the screen as target
 * each becomes a ScreenCommand, which RunOnScreen adds to the open pass or emits directly. The
 * target, viewport and clips held here are the wanted state, and ApplyTargetState writes them to
 * the renderer, so it has to run again after anything sets the renderer's state directly. Recorded
 * commands hold raw texture pointers, so the pass is flushed before a texture it uses is written
 * to or released.
 */
#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace vb {

namespace {
const char* BlendModeName(BlendMode mode) {
    switch (mode) {
        case BlendMode::NONE:
            return "NONE";
        case BlendMode::NORMAL:
            return "NORMAL";
        case BlendMode::PREMULTIPLIED:
            return "PREMULTIPLIED";
        case BlendMode::ADDITIVE:
            return "ADDITIVE";
        case BlendMode::ERASE_BY_ALPHA:
            return "ERASE_BY_ALPHA";
        case BlendMode::KEEP_BY_ALPHA:
            return "KEEP_BY_ALPHA";
    }
    return "?";
}

// The composed modes use the same factors for colour and alpha. A value outside the enum falls
// through to ordinary alpha blending.
SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::NONE:
            return SDL_BLENDMODE_NONE;
        case BlendMode::NORMAL:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::ADDITIVE:
            return SDL_BLENDMODE_ADD;
        // The source is added unscaled because its colour already contains its alpha: white at
        // alpha 0.5 arrives as 0.5, and over a target of 1 gives 0.5 + 1 * (1 - 0.5) = 1.
        case BlendMode::PREMULTIPLIED:
            return SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        // The source's colour is dropped and only its alpha counts: at source alpha 0.25 a target
        // value of 0.8 becomes 0.8 * 0.75 = 0.6.
        case BlendMode::ERASE_BY_ALPHA:
            return SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        // The opposite of erasing: at source alpha 0.25 a target value of 0.8 becomes 0.8 * 0.25 =
        // 0.2, and where the source is transparent nothing is left.
        case BlendMode::KEEP_BY_ALPHA:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Color ToSdlColor(Color c) {
    return SDL_Color{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                     Color::ToByte(c.a)};
}

// The device whose screen pass is open: a texture going away asks it to draw what it recorded.
RenderDevice* g_recording = nullptr;

// Unset, empty and "0" mean no; any other text means yes, even "false".
bool RedrawAllAsked() {
    const char* value = std::getenv("VB_REDRAW_ALL");
    return value != nullptr && std::strcmp(value, "") != 0 && std::strcmp(value, "0") != 0;
}
}  // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer, Vector2 referenceSize)
    : _renderer(renderer),
      _referenceSize(referenceSize),
      _pass(std::make_unique<ScreenPass>(*this)) {
    if (RedrawAllAsked()) _pass->SetEnabled(false);
    // SDL only tells whether a blend mode works when it is set on a texture: ask once.
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    for (int i = 0; i < BLEND_MODE_COUNT; ++i) {
        auto mode = static_cast<BlendMode>(i);
        // Without a probe texture every mode counts as unsupported, and DrawQuad then turns each
        // one into NORMAL.
        _supported[i] = probe && SDL_SetTextureBlendMode(probe, ToSdl(mode)) == 0;
        if (!_supported[i]) {
            Log::Line(std::string("RenderDevice: blend mode ") + BlendModeName(mode) +
                      " is not supported by renderer " + (info.name ? info.name : "?") + ": " +
                      SDL_GetError() + "; it draws as NORMAL");
        }
    }
    if (probe) SDL_DestroyTexture(probe);
    // Needs _pass to exist already, because ApplyClip asks whether it is open. Sets the first
    // viewport and output scale.
    SetTarget(nullptr);
}

// The hook goes first, so a texture released while the pass is destroyed does not call back into
// it. The pass is destroyed here in the body, while the rest of the device it refers to is still
// whole.
RenderDevice::~RenderDevice() {
    if (g_recording == this) {
        g_recording = nullptr;
        Texture::SetReleaseHook(nullptr);
    }
    _pass.reset();
}

Vector2 RenderDevice::TargetSize() const {
    if (_target) {
        return Vector2(static_cast<float>(_target->Width()), static_cast<float>(_target->Height()));
    }
    return _referenceSize;
}

// Measured anew on each call, so a resized window shows up without any notice. SDL reports the
// size of the current render target while one is set, so the renderer must be on the screen for
// this to be the drawable's size.
ViewFit RenderDevice::ScreenFit() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return ViewFit::Compute(_referenceSize, Vector2(static_cast<float>(w), static_cast<float>(h)));
}

void RenderDevice::SetTarget(RenderTexture* target) {
    _target = target;
    // Only the render texture's clip is dropped; the screen's clip outlives a visit to a render
    // texture and applies again on return.
    _targetClip.reset();
    Vector2 size = TargetSize();
    _viewport = PixelRect{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    ApplyTargetState();
}

void RenderDevice::SetViewport(PixelRect rect) {
    _viewport = rect;
    ApplyTargetState();
}

// Writes target, scale, viewport and clip together, in this order: changing the target makes SDL
// switch to other values for the rest, and SDL multiplies the viewport by the scale in force when
// it is set.
void RenderDevice::ApplyTargetState() {
    if (_target) {
        // Asked for before the target is switched, since the first request creates the texture and
        // clears it through the renderer.
        Texture* texture = _target->GetTexture();
        SDL_SetRenderTarget(_renderer, texture ? texture->Native() : nullptr);
        SDL_RenderSetScale(_renderer, 1, 1);
        SDL_Rect vp{_viewport.x, _viewport.y, _viewport.w, _viewport.h};
        SDL_RenderSetViewport(_renderer, &vp);
        _outputScale = 1;
        ApplyClip();
        return;
    }
    // The letterbox as a scale and an offset viewport, measured in reference pixels.
    SDL_SetRenderTarget(_renderer, nullptr);
    ViewFit fit = ScreenFit();
    _outputScale = fit.scale;
    SDL_RenderSetScale(_renderer, fit.scale, fit.scale);
    // SDL scales the viewport too, so the offset is divided by the scale first. For a 540 x 1200
    // drawable and a 1080 x 1920 view the scale is 0.5 and the offset 120 pixels down: 120 / 0.5 =
    // 240 reference pixels, which SDL turns back into 120.
    SDL_Rect vp{static_cast<int>(std::lround(fit.offset.x / fit.scale)) + _viewport.x,
                static_cast<int>(std::lround(fit.offset.y / fit.scale)) + _viewport.y, _viewport.w,
                _viewport.h};
    SDL_RenderSetViewport(_renderer, &vp);
    ApplyClip();
}

void RenderDevice::ApplyClip() {
    std::optional<PixelRect> clip = Clip();
    // Recorded screen commands carry their clip; the renderer's is set when they are drawn.
    if (!clip || (!_target && _pass->Open())) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(_renderer, &r);
}

void RenderDevice::SetClip(std::optional<PixelRect> clip) {
    (_target ? _targetClip : _screenClip) = clip;
    ApplyClip();
}

// Copies the viewport and clip into the command, so later changes to either do not alter what is
// already recorded. wholeView tells EmitClear whether the bars must be painted as well.
ScreenCommand RenderDevice::ScreenState(ScreenCommand::Kind kind) const {
    ScreenCommand command;
    command.kind = kind;
    command.viewport = _viewport;
    command.wholeView = _viewport == PixelRect{0, 0, static_cast<int>(_referenceSize.x),
                                               static_cast<int>(_referenceSize.y)};
    if (_screenClip) {
        command.clipped = true;
        command.clip = *_screenClip;
    }
    return command;
}

// Commands emitted directly rely on the viewport, scale and clip that ApplyTargetState last gave
// the renderer; those added to the pass carry their own.
void RenderDevice::RunOnScreen(const ScreenCommand& command) {
    if (_pass->Open()) {
        _pass->Add(command);
        return;
    }
    // Drawn outside a pass: the screen no longer shows what the last pass drew.
    _pass->Forget();
    _screenDrawn = true;
    if (command.kind == ScreenCommand::Kind::CLEAR)
        EmitClear(command.tint, true, command.wholeView, command.viewport);
    else
        EmitQuad(command.native, command.width, command.height, command.source, command.corners,
                 command.tint, command.mode);
}

// Must run before the drawing it announces. A recorded quad refers to the texture, not to a copy
// of its pixels, so drawn later it would show the new content. Raising the version makes quads
// recorded from now on differ from earlier ones with the same texture.
void RenderDevice::TouchTarget() {
    Texture* texture = _target ? _target->GetTexture() : nullptr;
    if (!texture) return;
    if (_pass->Open() && _pass->Uses(texture->Serial())) _pass->Flush();
    texture->BumpVersion();
}

// The hook is a plain function without a device, hence g_recording. Flushing now draws the
// recorded quads while their native pointer is still valid.
void RenderDevice::OnTextureRelease(const Texture& texture) {
    if (g_recording && g_recording->_pass->Open() && g_recording->_pass->Uses(texture.Serial()))
        g_recording->_pass->Flush();
}

// When the pass is disabled it stays closed, and RunOnScreen then emits each command as it comes.
// ApplyClip follows Begin because its result depends on whether the pass is open.
void RenderDevice::BeginScreenPass() {
    if (!_pass->Enabled()) return;
    _pass->Begin(_dry, ScreenFit());
    g_recording = this;
    Texture::SetReleaseHook(&RenderDevice::OnTextureRelease);
    ApplyClip();
}

// Does nothing when no pass was opened, so it can be called after a disabled Begin. Drawing
// recorded commands changes the renderer's viewport and clip through ApplyScreenState; the last
// call puts back the device's own.
void RenderDevice::EndScreenPass() {
    if (!_pass->Open()) return;
    _pass->End();
    if (g_recording == this) {
        g_recording = nullptr;
        Texture::SetReleaseHook(nullptr);
    }
    ApplyTargetState();
}

void RenderDevice::RequestRepaint() {
    _pass->RequestRepaint();
}

// Reading clears the flag, so a second call without drawing in between returns false.
bool RenderDevice::TakeScreenDrawn() {
    return std::exchange(_screenDrawn, false);
}

void RenderDevice::SetRedrawAll(bool redrawAll) {
    _pass->SetEnabled(!redrawAll);
}

// Uses the same letterbox arithmetic as ApplyTargetState, and the two must stay alike or recorded
// and direct drawing would land in different places. The device's own fields are left alone, so
// ApplyTargetState can restore them later.
void RenderDevice::ApplyScreenState(const ViewFit& fit, const ScreenCommand& command) {
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetScale(_renderer, fit.scale, fit.scale);
    SDL_Rect vp{static_cast<int>(std::lround(fit.offset.x / fit.scale)) + command.viewport.x,
                static_cast<int>(std::lround(fit.offset.y / fit.scale)) + command.viewport.y,
                command.viewport.w, command.viewport.h};
    SDL_Rect clip{command.clip.x, command.clip.y, command.clip.w, command.clip.h};
    SDL_RenderSetViewport(_renderer, &vp);
    SDL_RenderSetClipRect(_renderer, command.clipped ? &clip : nullptr);
}

void RenderDevice::Clear(Color color) {
    // Returns before TouchTarget, so a dry clear leaves the texture's version unchanged.
    if (_dry) return;
    if (!_target) {
        ScreenCommand command = ScreenState(ScreenCommand::Kind::CLEAR);
        command.tint = color;
        RunOnScreen(command);
        return;
    }
    TouchTarget();
    Vector2 size = TargetSize();
    EmitClear(color, false,
              _viewport == PixelRect{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)},
              _viewport);
}

// SDL_RenderClear ignores viewport and clip, so it serves only for whole targets. Part of a
// target, and the view between the bars, is filled as a rectangle, which keeps to both.
void RenderDevice::EmitClear(Color color, bool screen, bool whole, PixelRect viewport) {
    SDL_Color c = ToSdlColor(color);
    if (!screen && whole) {
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(_renderer);
        return;
    }
    if (screen && whole) {
        // SDL_RenderClear covers the whole drawable: that paints the bars.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    // Without blending the fill replaces what is there, alpha included; a transparent colour would
    // otherwise change nothing.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    // Starts at 0, 0 because SDL measures drawing from the viewport's corner.
    SDL_Rect area{0, 0, viewport.w, viewport.h};
    SDL_RenderFillRect(_renderer, &area);
}

// Takes the longer of the two axes, so a stretched sprite has enough pixels along its larger side.
// With (a, b) = (3, 4), (c, d) = (0, 2) and an output scale of 0.5 the lengths are 5 and 2, and
// the result is 2.5.
float RenderDevice::DrawnDensity(const Affine2D& toTarget) const {
    float axis = std::max(std::hypot(toTarget.a, toTarget.b), std::hypot(toTarget.c, toTarget.d));
    return axis * _outputScale;
}

// Tests the bounding box only: a turned quad may pass though it misses the viewport, but one that
// overlaps is not rejected. Touching an edge counts, so in a viewport 100 wide a quad starting at
// x = 100 passes and one at 100.5 does not.
bool RenderDevice::OnTarget(const Quad& corners) const {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return maxX >= 0 && maxY >= 0 && minX <= static_cast<float>(_viewport.w) &&
           minY <= static_cast<float>(_viewport.h);
}

// The mode is used directly as an index, so it must be a real enumerator.
bool RenderDevice::SupportsBlendMode(BlendMode mode) const {
    return _supported[static_cast<int>(mode)];
}

// For these modes the NORMAL fallback is no substitute: it would paint the mask over the picture
// instead of removing or keeping parts of it.
bool RenderDevice::SupportsMaskEffects() const {
    return SupportsBlendMode(BlendMode::PREMULTIPLIED) &&
           SupportsBlendMode(BlendMode::ERASE_BY_ALPHA) &&
           SupportsBlendMode(BlendMode::KEEP_BY_ALPHA);
}

void RenderDevice::DrawQuad(const Texture& texture, PixelRect source, const Quad& corners,
                            Color tint, BlendMode mode) {
    if (_dry) return;
    if (!texture.IsValid() || texture.Width() <= 0 || texture.Height() <= 0) return;
    // Settled before the tint is premultiplied: a PREMULTIPLIED quad that falls back to NORMAL
    // must keep its plain tint, or alpha would be applied to it twice. Otherwise a tint of (1,
    // 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
    if (!SupportsBlendMode(mode)) mode = BlendMode::NORMAL;
    if (mode == BlendMode::PREMULTIPLIED)
        tint = Color(tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a);
    if (!_target) {
        ScreenCommand command = ScreenState(ScreenCommand::Kind::QUAD);
        // The pointer does not keep the texture alive; the serial is what TouchTarget and
        // OnTextureRelease use to find out whether the pass needs it.
        command.native = texture.Native();
        command.width = texture.Width();
        command.height = texture.Height();
        command.serial = texture.Serial();
        command.version = texture.Version();
        command.opaque = texture.IsOpaque();
        command.source = source;
        command.corners = corners;
        command.tint = tint;
        command.mode = mode;
        RunOnScreen(command);
        return;
    }
    TouchTarget();
    EmitQuad(texture.Native(), texture.Width(), texture.Height(), source, corners, tint, mode);
}

// Expects a width and height above zero, which DrawQuad has checked, and a tint already
// premultiplied where the mode needs it.
void RenderDevice::EmitQuad(SDL_Texture* native, int width, int height, PixelRect source,
                            const Quad& corners, Color tint, BlendMode mode) {
    if (SDL_SetTextureBlendMode(native, ToSdl(mode)) != 0) {
        // The probe passed but this texture refuses it: say so once, then draw plainly.
        if (!_drawFailureLogged) {
            Log::Line(std::string("RenderDevice: blend mode ") + BlendModeName(mode) +
                      " refused for a texture: " + SDL_GetError() + "; drawing as NORMAL");
            _drawFailureLogged = true;
        }
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    }

    // Texture coordinates run from 0 to 1: a source with x = 64 and w = 32 in a texture 256 wide
    // spans 0.25 to 0.375.
    float invW = 1.0f / static_cast<float>(width);
    float invH = 1.0f / static_cast<float>(height);
    float u0 = static_cast<float>(source.x) * invW;
    float v0 = static_cast<float>(source.y) * invH;
    float u1 = static_cast<float>(source.x + source.w) * invW;
    float v1 = static_cast<float>(source.y + source.h) * invH;
    SDL_Color color = ToSdlColor(tint);
    // Corner 0 gets the source's top left, then clockwise; the caller's corners must follow that
    // order or the picture comes out mirrored or twisted.
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = SDL_Vertex{{corners[i].x, corners[i].y}, color, uv[i]};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int INDICES[6] = {0, 1, 2, 0, 2, 3};
    // Shares its flag with the blend mode message above, so whichever failure comes first is the
    // only one logged.
    if (SDL_RenderGeometry(_renderer, native, vertices, 4, INDICES, 6) != 0 &&
        !_drawFailureLogged) {
        Log::Line(std::string("RenderDevice: quad not drawn: ") + SDL_GetError());
        _drawFailureLogged = true;
    }
}

void RenderDevice::DrawQuad(const Texture& texture, const Quad& corners, Color tint,
                            BlendMode mode) {
    DrawQuad(texture, PixelRect{0, 0, texture.Width(), texture.Height()}, corners, tint, mode);
}

void RenderDevice::DrawStamp(RenderTexture& target, const Sprite& stamp, Vector2 point,
                             Vector2 sizeInPixels, float degrees, Color tint) {
    if (!stamp.IsValid()) return;
    RenderTexture* previousTarget = _target;
    PixelRect previousViewport = _viewport;
    SetTarget(&target);
    // Target pixels grow downwards; the pivot is measured upwards, so flip y first.
    Affine2D place =
        Affine2D::Translation(point) * Affine2D::Scaling({1, -1}) * Affine2D::Rotation(degrees);
    SpriteFrame frame = stamp.FrameAt(stamp.DensityForWidth(sizeInPixels.x));
    // With no frame nothing is drawn, but the state below is still put back.
    if (frame)
        DrawQuad(*frame.texture, frame.source, place.MapQuad(sizeInPixels, stamp.pivot), tint,
                 BlendMode::NORMAL);
    // Set directly rather than through SetTarget, which would reset the viewport to the whole
    // target.
    _target = previousTarget;
    _viewport = previousViewport;
    ApplyTargetState();
}

// Reads only what has reached the renderer: commands still recorded in an open pass are not in the
// picture.
std::optional<RgbaImage> RenderDevice::ReadScreen() {
    RenderTexture* previousTarget = _target;
    PixelRect previousViewport = _viewport;
    SetTarget(nullptr);
    ViewFit fit = ScreenFit();
    // Covers the view without the bars: at scale 0.5 a 1080 x 1920 view gives 540 x 960 pixels,
    // with rows of 540 * 4 = 2160 bytes.
    int w = static_cast<int>(std::lround(_referenceSize.x * fit.scale));
    int h = static_cast<int>(std::lround(_referenceSize.y * fit.scale));
    // Read in drawable pixels: drop the scale and viewport for the call.
    SDL_RenderSetScale(_renderer, 1, 1);
    SDL_RenderSetViewport(_renderer, nullptr);
    RgbaImage image(w, h);
    SDL_Rect area{static_cast<int>(std::lround(fit.offset.x)),
                  static_cast<int>(std::lround(fit.offset.y)), w, h};
    bool ok = w > 0 && h > 0 &&
              SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                   w * 4) == 0;
    // Logged before the state is restored, since those SDL calls could replace the error text.
    if (!ok) Log::Line(std::string("RenderDevice: screen read-back failed: ") + SDL_GetError());
    _target = previousTarget;
    _viewport = previousViewport;
    ApplyTargetState();
    if (!ok) return std::nullopt;
    return image;
}

// Presents unconditionally; TakeScreenDrawn lets the caller decide whether the frame is worth it.
void RenderDevice::Present() {
    ++_presents;
    SDL_RenderPresent(_renderer);
}

}  // namespace vb

namespace vb {

void RenderDevice::Finish() {
    // SDL batches its draws, so they must be handed to the driver first; glFinish waits only for
    // commands that GL has received.
    SDL_RenderFlush(_renderer);
    // Only an OpenGL renderer has a GL context to wait on.
    using FinishFunction = void (*)();
    static auto finish = reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
    if (finish && SDL_GL_GetCurrentContext()) finish();
}

}  // namespace vb
