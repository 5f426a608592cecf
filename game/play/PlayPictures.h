#pragma once

#include <memory>

namespace vb {

class GameObject;
class PictureSet;
class Template;

// What play draws, made ahead of time: the pictures of a freshly built screen come in a share a
// frame behind the loading overlay, and the next step's pictures are made on the worker threads
// while the current step plays. Stateless helpers for GamePlay and the boot.
class PlayPictures {
public:
    // The world pictures the screen cameras draw of `root` now, started as one set; null
    // without a render system.
    [[nodiscard]] static std::unique_ptr<PictureSet> Gather(const GameObject& root);
    // Starts making the pictures a step template names, at the density world art is shown;
    // how many were asked for.
    static int Prefetch(const Template& step);
    // Starts making the pictures of every active sprite under `root` that is not on the GPU
    // yet, at the density world art is shown times the sprite's scale: what a wider framing will
    // show of it. How many were asked for.
    static int PrefetchSprites(const GameObject& root);
};

}  // namespace vb
