#include "engine/scene2d/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VectorArt.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Renderable.h"

namespace vb {

namespace {
RenderSystem* g_installed = nullptr;
// About two seconds of frames, shown or not.
constexpr int64_t IDLE_SCREEN_PASSES = 120;
// A softer density of a drawing drawn denser now: kept only through the switch-over.
constexpr int64_t SUPERSEDED_SCREEN_PASSES = 2;

// An object destroyed this frame (or under one that is) is not drawn in its last frame: a
// step that has gone would otherwise be drawn once more, its art made again for the next
// step's framing.
bool Leaving(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (t->GetGameObject().IsDestroyQueued()) return true;
    return false;
}

bool Drawable(const Component& c) {
    return c.Enabled() && c.GetGameObject().ActiveInHierarchy() && !Leaving(c.GetGameObject());
}

// FindAll gives creation order; a stable sort keeps it among equals.
void SortForDrawing(std::vector<Renderable*>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Renderable* x, const Renderable* y) {
        if (x->SortingLayer() != y->SortingLayer()) return x->SortingLayer() < y->SortingLayer();
        return x->SortingOrder() < y->SortingOrder();
    });
}
}  // namespace

RenderSystem::~RenderSystem() {
    Uninstall();
}

void RenderSystem::Install(Engine& engine, RenderDevice& device) {
    Uninstall();
    _engine = &engine;
    _device = &device;
    _engineGeneration = Engine::Generation();
    Camera::SetReferenceSize(device.TargetSize());
    _systemId = engine.AddSystem(FramePhase::RENDER, [this] { Render(*_device); });
    g_installed = this;
}

void RenderSystem::Uninstall() {
    // An engine that is gone took its systems with it.
    if (_engine && Engine::Exists() && Engine::Generation() == _engineGeneration)
        _engine->RemoveSystem(_systemId);
    _engine = nullptr;
    _device = nullptr;
    if (g_installed == this) g_installed = nullptr;
}

RenderSystem* RenderSystem::Installed() {
    return g_installed;
}

void RenderSystem::CollectRenderables() {
    _world.clear();
    _screen.clear();
    for (Renderable* r : Engine::Instance().FindAll<Renderable>()) {
        if (!Drawable(*r)) continue;
        (r->Space() == RenderSpace::SCREEN ? _screen : _world).push_back(r);
    }
    SortForDrawing(_world);
    SortForDrawing(_screen);
}

void RenderSystem::Render(RenderDevice& device) {
    _lastDrawCount = 0;
    if (!Engine::Exists()) return;
    CollectRenderables();

    std::vector<Camera*> textureCameras;
    std::vector<Camera*> screenCameras;
    for (Camera* camera : Engine::Instance().FindAll<Camera>()) {
        if (!Drawable(*camera)) continue;
        (camera->IsScreenCamera() ? screenCameras : textureCameras).push_back(camera);
    }
    auto byDepth = [](const Camera* x, const Camera* y) { return x->Depth() < y->Depth(); };
    std::stable_sort(textureCameras.begin(), textureCameras.end(), byDepth);
    std::stable_sort(screenCameras.begin(), screenCameras.end(), byDepth);

    for (Camera* camera : textureCameras) DrawCamera(*camera, device);
    // A frame nobody sees runs the same screen pass dry: it asks for, uploads and keeps the
    // same pictures as a shown one and places what taps hit, but draws nothing.
    device.SetDry(!_screenPass);
    // Without a screen camera nothing would clear the screen: keep last frame's pixels out.
    device.SetTarget(nullptr);
    // Drawn at the pass's end, and only when the frame differs from what the screen shows.
    device.BeginScreenPass();
    if (screenCameras.empty()) device.Clear(Color::Black());
    for (Camera* camera : screenCameras) DrawCamera(*camera, device);

    device.SetTarget(nullptr);
    DrawContext context;
    context.device = &device;
    context.view = Affine2D::Translation(_screenOffset);
    for (Renderable* r : _screen) {
        r->Draw(context);
        ++_lastDrawCount;
    }
    device.EndScreenPass();
    // Pictures no screen pass has drawn for a while give their textures back.
    VectorArt::EndScreenPass(IDLE_SCREEN_PASSES, SUPERSEDED_SCREEN_PASSES);
    VectorArt::EndFrame();
    device.SetDry(false);
}

void RenderSystem::CollectPictures(const GameObject& root, PictureSet& set) {
    if (!Engine::Exists() || !_device) return;
    CollectRenderables();
    for (Camera* camera : Engine::Instance().FindAll<Camera>()) {
        if (!Drawable(*camera) || !camera->IsScreenCamera()) continue;
        DrawContext context = ContextFor(*camera, *_device);
        for (Renderable* r : _world) {
            const GameObject& object = r->GetGameObject();
            if (camera->Sees(object.Layer()) && object.IsWithin(root)) r->AddPictures(context, set);
        }
    }
    DrawContext screen;
    screen.device = _device;
    screen.view = Affine2D::Translation(_screenOffset);
    for (Renderable* r : _screen)
        if (r->GetGameObject().IsWithin(root)) r->AddPictures(screen, set);
}

void RenderSystem::CollectPicturesAt(const GameObject& root, const CameraPose& pose,
                                     PictureSet& set) {
    CollectAt(root, pose, 1, set);
}

void RenderSystem::CollectTargetPictures(Camera& camera, int width, int height, PictureSet& set) {
    if (!Engine::Exists() || !_device) return;
    CollectRenderables();
    // Only the target's size counts: nothing is drawn, and a borrowed target goes with it.
    std::shared_ptr<RenderTexture> target = camera.TargetTexture();
    const bool borrowed = !target;
    if (borrowed) {
        target = std::make_shared<RenderTexture>(_device->Renderer(), width, height);
        camera.SetTargetTexture(target);
    }
    _device->SetTarget(target.get());
    DrawContext context = ContextFor(camera, *_device);
    for (Renderable* r : _world)
        if (camera.Sees(r->GetGameObject().Layer())) r->AddPictures(context, set);
    _device->SetTarget(nullptr);
    if (borrowed) camera.SetTargetTexture(nullptr);
}

void RenderSystem::CollectGlidePictures(const GameObject& root, const CameraPose& from,
                                        const CameraPose& to, PictureSet& set) {
    // The edges of the seen part and its margin move linearly between the two ends, so the
    // two ends' parts bound every view between them.
    const float zoomAhead =
        to.orthographicSize > 0 ? from.orthographicSize / to.orthographicSize : 1;
    CollectAt(root, from, zoomAhead, set);
    CollectAt(root, to, 1, set);
}

void RenderSystem::CollectAt(const GameObject& root, const CameraPose& pose, float zoomAhead,
                             PictureSet& set) {
    Camera* camera = Engine::Exists() ? Camera::Main() : nullptr;
    if (!camera || !_device) return;
    CollectRenderables();
    DrawContext context;
    context.device = _device;
    context.camera = camera;
    context.view = camera->ViewAt(pose);
    context.zoomAhead = zoomAhead;
    for (Renderable* r : _world) {
        const GameObject& object = r->GetGameObject();
        if (camera->Sees(object.Layer()) && object.IsWithin(root)) r->AddPictures(context, set);
    }
}

float RenderSystem::WorldDensityAt(const CameraPose& pose) {
    Camera* camera = Engine::Exists() ? Camera::Main() : nullptr;
    if (!camera || !_device) return 0;
    return _device->DrawnDensity(camera->ViewAt(pose));
}

float RenderSystem::WorldDensity() {
    Camera* camera = Engine::Exists() ? Camera::Main() : nullptr;
    if (!camera || !_device) return 0;
    DrawContext context = ContextFor(*camera, *_device);
    return _device->DrawnDensity(context.view) * context.zoomAhead;
}

DrawContext RenderSystem::ContextFor(Camera& camera, RenderDevice& device) const {
    DrawContext context;
    context.device = &device;
    context.camera = &camera;
    context.view = camera.View();
    context.zoomAhead = camera.ZoomAhead();
    if (!camera.TargetTexture()) context.view = Affine2D::Translation(_screenOffset) * context.view;
    return context;
}

void RenderSystem::RenderCamera(Camera& camera, RenderDevice& device) {
    CollectRenderables();
    DrawCamera(camera, device);
    device.SetTarget(nullptr);
}

void RenderSystem::DrawCamera(Camera& camera, RenderDevice& device) {
    RenderTexture* target = camera.TargetTexture().get();
    device.SetTarget(target);
    if (camera.TakeClear()) device.Clear(camera.BackgroundColor());
    DrawContext context = ContextFor(camera, device);
    for (Renderable* r : _world) {
        if (!camera.Sees(r->GetGameObject().Layer())) continue;
        r->Draw(context);
        ++_lastDrawCount;
    }
}

}  // namespace vb
