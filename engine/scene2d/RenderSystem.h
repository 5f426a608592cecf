#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene2d/CameraPose.h"
#include "engine/scene2d/Renderable.h"

namespace vb {

class Camera;
class Engine;
class GameObject;
class PictureSet;
class Renderable;
class RenderDevice;

// Draws the frame: cameras with a target texture first, then screen cameras, each group by
// depth (ties in creation order); each camera draws the world renderables on the layers it
// sees, sorted by sorting layer, then order, then creation. Screen renderables come last, once,
// over the reference view. Owned by the app (or a test) next to the render device; Install
// hooks it into the engine's render phase until it is destroyed.
class RenderSystem {
public:
    RenderSystem() = default;
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Renders every frame in the engine's render phase, through `device` (which must outlive
    // this system or its Uninstall). Also sets the cameras' reference size from the device.
    void Install(Engine& engine, RenderDevice& device);
    void Uninstall();
    // The installed system, or null: for code that must render a camera on demand.
    static RenderSystem* Installed();
    RenderDevice* Device() const { return _device; }

    void Render(RenderDevice& device);
    // One camera now, outside the frame's passes (a photo taken on request).
    void RenderCamera(Camera& camera, RenderDevice& device);

    // Moves everything drawn on the screen by this many reference pixels (a shake).
    void SetScreenOffset(Vector2 offset) { _screenOffset = offset; }
    Vector2 ScreenOffset() const { return _screenOffset; }

    // Off: Render draws only the render-texture cameras (a mask being painted still grows) and
    // runs the screen pass dry, drawing nothing on the screen but making and keeping the same
    // pictures; a headless run turns it on just for the frames it keeps.
    void SetScreenPass(bool on) { _screenPass = on; }
    bool ScreenPass() const { return _screenPass; }

    // Adds to `set` the vector pictures that the screen cameras would draw of `root` and
    // everything under it, at the densities they would be drawn at.
    void CollectPictures(const GameObject& root, PictureSet& set);
    // Adds to `set` what the main camera would draw of `root` and everything under it were it
    // at `pose` (a view not on the screen yet), at the densities it would draw them at there.
    void CollectPicturesAt(const GameObject& root, const CameraPose& pose, PictureSet& set);
    // Adds to `set` what `camera` would draw into a target texture of `width` x `height` pixels
    // (its own target when it has one), at the densities it would draw them at: for a camera
    // rendered on request, whose view is not on the screen.
    void CollectTargetPictures(Camera& camera, int width, int height, PictureSet& set);
    // The same over a glide from `from` to `to` (position and size moving together) drawn at
    // the density of `to` all the way, as a camera does that glides to a framing: the tiles of
    // every view it passes through.
    void CollectGlidePictures(const GameObject& root, const CameraPose& from, const CameraPose& to,
                              PictureSet& set);
    // Pixels per world unit at which the main camera draws world art of scale 1, counting
    // the framing it glides to; 0 without a camera.
    float WorldDensity();
    // The same were the main camera at `pose`.
    float WorldDensityAt(const CameraPose& pose);

    // Renderables drawn in the last Render, for tests and benchmarks.
    int LastDrawCount() const { return _lastDrawCount; }

private:
    void CollectRenderables();
    void DrawCamera(Camera& camera, RenderDevice& device);
    DrawContext ContextFor(Camera& camera, RenderDevice& device) const;
    // The main camera's view were it at `pose`, drawing art `zoomAhead` times denser.
    void CollectAt(const GameObject& root, const CameraPose& pose, float zoomAhead,
                   PictureSet& set);

    Engine* _engine = nullptr;
    RenderDevice* _device = nullptr;
    int _systemId = 0;
    uint64_t _engineGeneration = 0;
    Vector2 _screenOffset;
    std::vector<Renderable*> _world;
    std::vector<Renderable*> _screen;
    int _lastDrawCount = 0;
    bool _screenPass = true;
};

}  // namespace vb
