#pragma once

#include "engine/core/Component.h"
#include "engine/render/Affine2D.h"

namespace vb {

class Camera;
class PictureSet;
class RenderDevice;

// What a renderable gets when it is asked to draw.
struct DrawContext {
    RenderDevice* device = nullptr;
    // World units to target pixels for WORLD renderables (the camera's view); the identity
    // (reference pixels) for SCREEN renderables.
    Affine2D view;
    const Camera* camera = nullptr;  // null in the screen pass
    // How much closer the camera will come than it is now: vector art is made that much
    // denser, so zooming in later needs no new pictures.
    float zoomAhead = 1;
};

// Where a renderable is drawn: by every camera that sees its object's layer, or once, after
// all cameras, over the screen in reference pixels (screen-space interface).
enum class RenderSpace { WORLD, SCREEN };

// Base of everything that draws: sprite renderers, particle emitters, masked quads, canvases.
// The render system finds active ones each frame and draws them sorted by sorting layer, then
// order, then creation. Owned by its GameObject.
class Renderable : public Component {
public:
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int index) { _sortingLayer = index; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    virtual RenderSpace Space() const { return RenderSpace::WORLD; }

    virtual void Draw(DrawContext& context) = 0;
    // Adds the vector pictures a draw in `context` would make, at the density it would make
    // them, so they can be made ahead behind a loading screen.
    virtual void AddPictures(DrawContext& /*context*/, PictureSet& /*set*/) {}

protected:
    Renderable() = default;

private:
    int _sortingLayer = 1;  // SortingLayers::DEFAULT
    int _sortingOrder = 0;
};

}  // namespace vb
