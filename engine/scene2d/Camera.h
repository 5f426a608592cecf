#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene2d/CameraPose.h"
#include "engine/scene2d/Layers.h"

namespace vb {

// What a camera does to its target before it draws.
enum class CameraClear { COLOR, NOTHING };

// An orthographic 2D camera: it looks down at its Transform's x and y (z is ignored), shows
// OrthographicSize world units above and below its centre, and draws the world renderables on
// the layers of its culling mask into the screen's reference view or into a render texture.
// The render system draws texture cameras first, then screen cameras, each group by depth.
// Active while enabled on an active object. Owned by its GameObject; the target texture is
// shared with whoever shows or reads it (a masked quad, a photo step).
class Camera final : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // The first active camera tagged "MainCamera", else the first active screen camera.
    static Camera* Main();
    // The screen's reference view in pixels (1080 x 1920 unless the app says otherwise).
    static Vector2 ReferenceSize();
    static void SetReferenceSize(Vector2 size);

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }

    // The size whose density world art is drawn at (0: the camera's own). A camera gliding to
    // a framing draws for that framing all the way, so the glide makes no pictures of its own.
    float ArtOrthographicSize() const { return _artOrthographicSize; }
    void SetArtOrthographicSize(float halfHeight) { _artOrthographicSize = halfHeight; }
    // OrthographicSize over the art's size: how much denser than now art is drawn.
    float ZoomAhead() const;
    // Its position and size now.
    CameraPose Pose() const;

    CameraClear ClearMode() const { return _clearMode; }
    // Clears every frame (COLOR) or never (NOTHING); forgets a pending ClearOnlyFirstFrames.
    void SetClearMode(CameraClear mode);
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    // Clears on the next `frames` renders, then draws over what is there: a mask camera's
    // target keeps every stamp it has seen since.
    void ClearOnlyFirstFrames(int frames);
    int ClearFramesLeft() const { return _clearFramesLeft; }

    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return (_cullingMask & Layers::Bit(layer)) != 0; }

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    // Null: the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    bool IsScreenCamera() const { return _target == nullptr; }

    // Pixels of the target: the reference view, or the texture.
    Vector2 TargetSize() const;
    float Aspect() const;
    // World units (y up) to target pixels (y down, origin top left).
    Affine2D View() const;
    // The same, were the camera at `pose`.
    Affine2D ViewAt(const CameraPose& pose) const;
    // Points in target pixels: reference pixels for screen cameras, texture pixels otherwise.
    Vector2 WorldToScreen(Vector3 world) const;
    // z of the result is 0.
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Called by the render system as the camera starts a frame: whether it clears this time.
    bool TakeClear();

private:
    float _orthographicSize = 5;
    float _artOrthographicSize = 0;
    CameraClear _clearMode = CameraClear::COLOR;
    int _clearFramesLeft = 0;  // > 0: clearing for that many more renders, then NOTHING
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1};
    uint32_t _cullingMask = Layers::EVERYTHING;
    float _depth = 0;
    std::shared_ptr<RenderTexture> _target;
};

}  // namespace vb
