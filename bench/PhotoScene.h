#pragma once

#include "engine/core/Engine.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"

namespace vb::bench {

// The photo step's scene for the photo benchmarks: a chosen background filling the capture
// camera and a doll's worth of layered sprites in front of it, one frame already run.
struct PhotoScene {
    Engine engine;
    RenderSystem render;
    Camera* camera = nullptr;

    PhotoScene(RenderDevice& device, ImageLoader& loader);
    ~PhotoScene();
    PhotoScene(const PhotoScene&) = delete;
    PhotoScene& operator=(const PhotoScene&) = delete;
};

}  // namespace vb::bench
