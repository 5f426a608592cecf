#pragma once

#include "engine/render/Affine2D.h"

namespace vb {

class Canvas;
class RenderDevice;

// Draws a laid-out canvas tree: every enabled graphic in walking order, with its group
// alpha, clipped by the masks above it through the renderer's clip rectangle. Stateless.
class CanvasDrawer {
public:
    static void Draw(Canvas& canvas, RenderDevice& device, const Affine2D& canvasToTarget);
};

}  // namespace vb
