#pragma once

#include "engine/render/Affine2D.h"

namespace vb {

class Canvas;
class GameObject;
class PictureSet;
class RenderDevice;

// Draws a laid-out canvas tree: every enabled graphic in walking order, with its group
// alpha, clipped by the masks above it through the renderer's clip rectangle. Stateless.
class CanvasDrawer {
public:
    static void Draw(Canvas& canvas, RenderDevice& device, const Affine2D& canvasToTarget);
    // Adds the vector pictures a Draw would make, at their densities, without drawing; with
    // `within`, only those of that element and what is under it; `asShown`, as they would be
    // were that element turned on (itself and what is above it).
    static void AddPictures(Canvas& canvas, RenderDevice& device, const Affine2D& canvasToTarget,
                            PictureSet& set, const GameObject* within = nullptr,
                            bool asShown = false);
};

}  // namespace vb
