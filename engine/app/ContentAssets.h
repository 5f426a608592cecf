#pragma once

namespace vb {

class ImageLoader;

// Plugs the engine's asset modules into the content layer: sprites through the image loader,
// audio clips through the mixer. The check mode only makes sure each file can be read, so
// checking content needs no renderer.
class ContentAssets {
public:
    static void Register(ImageLoader& images);
    static void RegisterForCheck();
};

}  // namespace vb
