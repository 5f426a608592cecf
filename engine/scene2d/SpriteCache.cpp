/*
 * Answers sprite requests from a map keyed by the exact path text, going to the image loader only
 * on a miss, and separately builds the resolver that turns resource paths into file names.
 */
#include "engine/scene2d/SpriteCache.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/files/ResourcePath.h"

namespace vb {

std::shared_ptr<const Sprite> SpriteCache::Load(std::string_view resourcePath) {
    std::string key(resourcePath);
    if (auto it = _sprites.find(key); it != _sprites.end()) return it->second;
    std::shared_ptr<const Sprite> sprite;
    if (auto loaded = _loader.LoadSpriteResource(resourcePath))
        sprite = std::make_shared<const Sprite>(std::move(*loaded));
    // Null is stored as well, so a failed path keeps returning null until Clear.
    _sprites.emplace(std::move(key), sprite);
    return sprite;
}

bool SpriteCache::Contains(std::string_view resourcePath) const {
    auto it = _sprites.find(std::string(resourcePath));
    // A remembered failure has an entry with a null sprite, so finding the key is not enough.
    return it != _sprites.end() && it->second != nullptr;
}

ResolvePath SpriteCache::ContentResolver(std::filesystem::path root) {
    // The closure owns its root, so it may outlive the caller's path.
    return [root = std::move(root)](std::string_view path) -> std::optional<std::string> {
        auto resolved = ResourcePath::Resolve(
            root, path, {".svg", ".sprite.json", ".png", ".jpg", ".jpeg", ""});
        if (!resolved.Ok()) {
            // Say why a malformed or escaping path was refused; the loader adds the rest.
            if (!ResourcePath::CheckSyntax(path).empty()) Log::Line(resolved.error);
            return std::nullopt;
        }
        return resolved.file.string();
    };
}

}  // namespace vb
