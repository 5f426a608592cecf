#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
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
    // leaves the screen alone; a headless run turns it on just for the frames it keeps.
    void SetScreenPass(bool on) { _screenPass = on; }
    bool ScreenPass() const { return _screenPass; }

    // Adds to `set` the vector pictures that the screen cameras would draw of `root` and
    // everything under it, at the densities they would be drawn at.
    void CollectPictures(const GameObject& root, PictureSet& set);
    // Pixels per world unit at which the main camera draws world art of scale 1, counting
    // the closest framing it will come to; 0 without a camera.
    float WorldDensity();

    // Renderables drawn in the last Render, for tests and benchmarks.
    int LastDrawCount() const { return _lastDrawCount; }

private:
    void CollectRenderables();
    void DrawCamera(Camera& camera, RenderDevice& device);
    void PlaceOnScreen(const std::vector<Camera*>& cameras, RenderDevice& device);
    DrawContext ContextFor(Camera& camera, RenderDevice& device) const;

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
