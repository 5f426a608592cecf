#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/ImageLoader.h"
#include "engine/render/Sprite.h"

namespace vb {

// Sprites by resource path ("Sprites/Effects/Sparkle"), each loaded once and shared by every
// renderer that shows it: what content records call to turn a sprite field into a picture.
// Owned by the app's resource layer; borrows the image loader, which must outlive it.
class SpriteCache {
public:
    explicit SpriteCache(ImageLoader& loader) : _loader(loader) {}
    ImageLoader& Loader() const { return _loader; }

    // The sprite, loaded on first request; null (logged once by the loader) when it cannot
    // be loaded. A failure is remembered too, so a missing file is not read every frame.
    [[nodiscard]] std::shared_ptr<const Sprite> Load(std::string_view resourcePath);
    bool Contains(std::string_view resourcePath) const;
    size_t Size() const { return _sprites.size(); }
    // Drops every sprite; renderers keep theirs alive until they let go.
    void Clear() { _sprites.clear(); }

    // Resource path to picture file under `root`: .svg, .sprite.json, .png, .jpg, .jpeg, or
    // the path as given; nothing outside the root.
    static ResolvePath ContentResolver(std::filesystem::path root);

private:
    ImageLoader& _loader;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> _sprites;
};

}  // namespace vb
