#pragma once

namespace vb {

class ImageLoader;

// Plugs the engine's asset modules into the content layer: sprites through the image loader,
// audio clips through the mixer. The check mode only makes sure each file can be read, so
// checking content needs no renderer.
class ContentAssets {
public:
    // World art is rasterised by `images` (oversampled, for the zoomed framings); interface and
    // backdrop art, which is drawn at most at its own size, by `flatImages`.
    static void Register(ImageLoader& images, ImageLoader& flatImages);
    static void RegisterForCheck();
};

}  // namespace vb
