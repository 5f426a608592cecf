#pragma once

#include <optional>

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Affine2D.h"
#include "engine/scene2d/Renderable.h"

namespace vb {

// How a canvas is placed:
//   SCREEN  over the whole screen in reference pixels, after every camera (its CanvasScaler
//           sizes it);
//   CAMERA  drawn in a camera's pass, so it sorts among sprites by sorting layer and order,
//           and placed to fill that camera's view (its viewport) the way a screen canvas fills
//           the screen; no plane distance: the view is flat, the canvas simply covers it;
//   WORLD   a rectangle in the world, placed by its Transform (canvas units times its scale
//           are world units), drawn by every camera that sees it.
enum class CanvasMode { SCREEN, CAMERA, WORLD };

// The root of an interface tree: lays out its RectTransforms, draws its images and texts in
// tree order (later siblings on top) and knows how its units map to screen pixels, for pointer
// hits. A canvas below another canvas is drawn by that root as part of its tree. Owned by its
// GameObject; the render system asks it to draw through Renderable::Draw.
class Canvas final : public Renderable {
public:
    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode) { _mode = mode; }
    RenderSpace Space() const override {
        return _mode == CanvasMode::SCREEN ? RenderSpace::SCREEN : RenderSpace::WORLD;
    }
    // CAMERA mode: only this camera draws the canvas (null: any camera that sees it).
    template <class CameraType>
    void SetCamera(CameraType* camera) {
        _camera.Reset(camera);
        _cameraKey = static_cast<const void*>(camera);
    }

    bool IsRootCanvas() const;
    // Canvas units of the root rectangle and target pixels per canvas unit, as last laid out.
    Vector2 Size() const { return _size; }
    float ScaleFactor() const { return _scaleFactor; }

    // The screen in reference pixels (1080 x 1920 until told otherwise); screen canvases lay
    // out and take pointer hits against it. Drawing on the screen updates it.
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 size);

    // Sizes the root to its target (a camera canvas not drawn yet: the screen) and lays out the
    // whole tree (layout groups, fitters).
    void UpdateLayout();
    // Every root canvas at once: after a change whose layout is needed before the next draw.
    static void ForceUpdateCanvases();

    // Canvas units to screen reference pixels: always for SCREEN canvases, and for the others
    // once they have been drawn on the screen (the last view they were drawn with).
    bool HasScreenMapping() const;
    Affine2D CanvasToScreen() const;
    Affine2D ScreenToCanvas() const { return _screenToCanvas; }

    void Draw(DrawContext& context) override;
    void AddPictures(DrawContext& context, PictureSet& set) override;
    // The vector pictures a screen pass would draw of `part` (an element of a screen canvas)
    // as it stands now, at their densities; false when `part` is on no active screen canvas
    // or nothing draws on the screen. `asShown`: as it would be drawn were `part` turned on
    // (a view about to be shown, whose pictures can be made ahead).
    static bool AddScreenPictures(const GameObject& part, PictureSet& set, bool asShown = false);

    // Active root canvases, the one drawn last (on top) first.
    static std::vector<Canvas*> RootCanvasesTopFirst();

protected:
    void OnCreated() override;

private:
    // Lays the canvas out for the context's target; nothing when it is not drawn there.
    std::optional<Affine2D> PlaceForTarget(DrawContext& context);
    void Resize(Vector2 targetSize);
    Affine2D FillTarget(Vector2 targetSize) const;
    Affine2D WorldPlacement() const;
    void SetMapping(const Affine2D& canvasToScreen);

    CanvasMode _mode = CanvasMode::SCREEN;
    Ref<Component> _camera;
    const void* _cameraKey = nullptr;
    Vector2 _size{1080, 1920};
    // Set by the first draw; until then the camera is taken to draw on the screen.
    std::optional<Vector2> _cameraTargetSize;
    float _scaleFactor = 1;
    bool _drawnOnScreen = false;
    Affine2D _canvasToScreen;
    Affine2D _screenToCanvas;
};

}  // namespace vb
