#pragma once

#include <memory>

#include "engine/scene2d/CameraPose.h"

namespace vb {

class GameObject;
class PictureSet;
class Template;

// What play draws, made ahead of time: the pictures of a freshly built screen come in a share a
// frame behind the loading overlay, and the next framing's pictures are made on the worker
// threads while the current step plays. Stateless helpers for GamePlay and the boot.
class PlayPictures {
public:
    // The world pictures the screen cameras draw of `root` now, started as one set; null
    // without a render system.
    [[nodiscard]] static std::unique_ptr<PictureSet> Gather(const GameObject& root);
    // Starts making the pictures a step template names, at `density` pixels per world unit
    // (that of the framing it shows them at); how many were asked for.
    static int Prefetch(const Template& step, float density);
    // Starts making what the main camera will draw of `root` as it glides from `from` to `to`
    // and rests there, at the density of `to`; how many pictures were not there yet.
    static int PrefetchGlide(const GameObject& root, const CameraPose& from, const CameraPose& to);
    // Pixels per world unit at which world art of scale 1 is drawn at `pose`; 0 without a
    // render system or camera.
    static float DensityAt(const CameraPose& pose);
};

}  // namespace vb
