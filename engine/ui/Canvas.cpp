/*
 * Sizes a canvas to whatever it is drawn on, lays out its tree and works out the transform from
 * canvas units to pixels. Draw, AddPictures and AddScreenPictures go through PlaceForTarget, which
 * resizes the root, rebuilds the layout and returns that transform, or nothing when the canvas
 * does not belong to the pass. The screen size is shared by all canvases and refreshed when a
 * SCREEN canvas is drawn on the screen. Pointer hits read the same state through CanvasToScreen,
 * which computes the mapping for SCREEN canvases and returns the one stored by the last on-screen
 * draw for the others.
 */
#include "engine/ui/Canvas.h"

#include <optional>

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace vb {

namespace {
struct ScreenState {
    uint64_t generation = 0;
    Vector2 size{1080, 1920};
};
// Reads and writes of the size both come through here, so the generation check runs before either.
ScreenState& Screen() {
    static ScreenState state;
    // A new engine (a new run or test) starts from the reference size again.
    if (state.generation != Engine::Generation()) state = {Engine::Generation(), {1080, 1920}};
    return state;
}
}  // namespace

Vector2 Canvas::ScreenSize() {
    return Screen().size;
}

// A size with a zero or negative side is ignored and the previous one stays.
void Canvas::SetScreenSize(Vector2 size) {
    if (size.x > 0 && size.y > 0) Screen().size = size;
}

void Canvas::OnCreated() {
    RectTransform::Of(GetGameObject());
}

// Tests for the presence of a Canvas above, not whether it is enabled, so a nested canvas stays
// nested when the outer one is turned off.
bool Canvas::IsRootCanvas() const {
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

// Sets the scale and the size in canvas units together: a 540 x 960 target at scale 0.5 gives 1080
// x 1920 units. A WORLD canvas takes its size from its own RectTransform and ignores the argument.
void Canvas::Resize(Vector2 targetSize) {
    RectTransform& rect = RectTransform::Of(GetGameObject());
    if (_mode == CanvasMode::WORLD) {
        _scaleFactor = 1;
        _size = rect.SizeDelta();
        return;
    }
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = (scaler && scaler->Enabled()) ? scaler->ScaleFactor(targetSize) : 1;
    // The division below needs a positive factor.
    if (_scaleFactor <= 0) _scaleFactor = 1;
    _size = targetSize / _scaleFactor;
    // The root fills its target: centred, sized by the canvas, not by the content.
    if (rect.AnchorMin() != Vector2(0.5f, 0.5f) || rect.AnchorMax() != Vector2(0.5f, 0.5f))
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rect.Pivot() != Vector2(0.5f, 0.5f)) rect.SetPivot({0.5f, 0.5f});
    // Written only on a difference, so a root already at its size is left untouched.
    if (rect.SizeDelta() != _size) rect.SetSizeDelta(_size);
}

// Lays out without drawing. A camera canvas reuses the target size of its last draw, and WORLD
// passes a zero size that Resize does not read.
void Canvas::UpdateLayout() {
    Vector2 target = _mode == CanvasMode::SCREEN   ? ScreenSize()
                     : _mode == CanvasMode::CAMERA ? _cameraTargetSize.value_or(ScreenSize())
                                                   : Vector2{};
    Resize(target);
    LayoutRebuilder::Rebuild(GetGameObject(), {});
}

void Canvas::ForceUpdateCanvases() {
    if (!Engine::Exists()) return;
    // Nested canvases are skipped because the rebuild of their root covers them.
    for (Canvas* canvas : Engine::Instance().FindAll<Canvas>())
        if (canvas->Enabled() && canvas->IsRootCanvas()) canvas->UpdateLayout();
}

// Uses _scaleFactor, so Resize must have run for the same target. The scaling applies first, then
// the shift: on 1080 x 1920 at scale 1, canvas point (100, 200) lands on pixel (640, 760).
Affine2D Canvas::FillTarget(Vector2 targetSize) const {
    // Canvas units are y up around the centre; target pixels are y down from the top left.
    return Affine2D::Translation(targetSize * 0.5f) *
           Affine2D::Scaling({_scaleFactor, -_scaleFactor});
}

Affine2D Canvas::WorldPlacement() const {
    // The matrix is indexed by column, so this keeps the x and y parts of the x axis, the y axis
    // and the translation. Depth is dropped.
    glm::mat4 m = GetTransform().LocalToWorldMatrix();
    return Affine2D{m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

void Canvas::SetMapping(const Affine2D& canvasToScreen) {
    _canvasToScreen = canvasToScreen;
    _screenToCanvas = canvasToScreen.Inverse();
    _drawnOnScreen = true;
}

bool Canvas::HasScreenMapping() const {
    return _mode == CanvasMode::SCREEN || _drawnOnScreen;
}

// SCREEN canvases are computed from the current screen size rather than from _scaleFactor, so hits
// work before the first draw. The scaler and fallback rules repeat those of Resize and must change
// together with them, or hits would drift from what is drawn.
Affine2D Canvas::CanvasToScreen() const {
    if (_mode != CanvasMode::SCREEN) return _canvasToScreen;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    Vector2 screen = ScreenSize();
    float scale = (scaler && scaler->Enabled()) ? scaler->ScaleFactor(screen) : 1;
    if (scale <= 0) scale = 1;
    return Affine2D::Translation(screen * 0.5f) * Affine2D::Scaling({scale, -scale});
}

void Canvas::Draw(DrawContext& context) {
    if (std::optional<Affine2D> toTarget = PlaceForTarget(context))
        CanvasDrawer::Draw(*this, *context.device, *toTarget);
}

void Canvas::AddPictures(DrawContext& context, PictureSet& set) {
    if (std::optional<Affine2D> toTarget = PlaceForTarget(context))
        CanvasDrawer::AddPictures(*this, *context.device, *toTarget, set);
}

bool Canvas::AddScreenPictures(const GameObject& part, PictureSet& set, bool asShown) {
    Canvas* root = nullptr;
    // The loop does not stop at the first canvas found, because the topmost one draws the whole
    // tree.
    for (const GameObject* o = &part; o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
    RenderSystem* render = RenderSystem::Installed();
    // With asShown the root's object may be inactive, but its Canvas component must still be
    // enabled.
    const bool shown = root && (root->IsActiveAndEnabled() || (asShown && root->Enabled()));
    if (!shown || root->_mode != CanvasMode::SCREEN || !render || !render->Device()) return false;
    // Only the device is filled in: for a SCREEN canvas PlaceForTarget reads neither the camera
    // nor the view.
    DrawContext context;
    context.device = render->Device();
    std::optional<Affine2D> toTarget = root->PlaceForTarget(context);
    if (!toTarget) return false;
    CanvasDrawer::AddPictures(*root, *context.device, *toTarget, set, &part, asShown);
    return true;
}

std::optional<Affine2D> Canvas::PlaceForTarget(DrawContext& context) {
    if (!context.device || !IsRootCanvas()) return std::nullopt;
    // The addresses are only compared, never dereferenced.
    if (_mode == CanvasMode::CAMERA && _camera &&
        static_cast<const void*>(context.camera) != _cameraKey)
        return std::nullopt;
    RenderDevice& device = *context.device;
    PixelRect viewport = device.Viewport();
    Vector2 targetSize{static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
    // A null target means the screen itself.
    bool onScreen = device.Target() == nullptr;
    Affine2D toTarget;
    if (_mode == CanvasMode::WORLD) {
        Resize({});
        toTarget = context.view * WorldPlacement();
    } else {
        // Off-screen targets must not change the screen size, since pointer hits are measured
        // against it.
        if (_mode == CanvasMode::SCREEN && onScreen) SetScreenSize(targetSize);
        if (_mode == CanvasMode::CAMERA) _cameraTargetSize = targetSize;
        Resize(targetSize);
        toTarget = FillTarget(targetSize);
    }
    // Comes after Resize because the children are placed within the root's new size.
    LayoutRebuilder::Rebuild(GetGameObject(), {});
    if (onScreen && _mode != CanvasMode::SCREEN) {
        // The returned transform is relative to the viewport, while pointer positions are relative
        // to the screen. With a 1080 x 1520 viewport at (0, 200), the centre (540, 760) is stored
        // as (540, 960).
        Affine2D viewportOffset =
            Affine2D::Translation({static_cast<float>(viewport.x), static_cast<float>(viewport.y)});
        SetMapping(viewportOffset * toTarget);
    }
    return toTarget;
}

std::vector<Canvas*> Canvas::RootCanvasesTopFirst() {
    std::vector<Canvas*> roots;
    if (!Engine::Exists()) return roots;
    for (Canvas* canvas : Engine::Instance().FindAll<Canvas>())
        if (canvas->Enabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    // Screen canvases draw after every camera; within a pass, layer then order then creation.
    auto key = [](const Canvas* c) {
        return std::make_tuple(c->Space() == RenderSpace::SCREEN ? 1 : 0, c->SortingLayer(),
                               c->SortingOrder());
    };
    // With A and C at order 0 and B at order 1, created in the order A, B, C, the stable sort
    // gives B, A, C, and reversing the equal run below gives B, C, A.
    std::stable_sort(roots.begin(), roots.end(),
                     [&](const Canvas* a, const Canvas* b) { return key(a) > key(b); });
    // Equal keys: the later one is drawn last, so it is on top.
    for (size_t i = 0; i < roots.size();) {
        size_t j = i;
        while (j < roots.size() && key(roots[j]) == key(roots[i])) ++j;
        std::reverse(roots.begin() + static_cast<long>(i), roots.begin() + static_cast<long>(j));
        i = j;
    }
    return roots;
}

}  // namespace vb
