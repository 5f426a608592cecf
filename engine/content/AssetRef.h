#pragma once

#include <memory>
#include <string>

namespace vb {

// Asset types loaded by other engine modules; only their names are needed here.
struct Sprite;
struct Texture;
struct AudioClip;
struct Material;

// The loader kind of an asset type: the name its module registers with AssetLoaders.
template <class T>
struct AssetKind;
template <>
struct AssetKind<Sprite> {
    static constexpr const char* NAME = "sprite";
};
template <>
struct AssetKind<Texture> {
    static constexpr const char* NAME = "texture";
};
template <>
struct AssetKind<AudioClip> {
    static constexpr const char* NAME = "audio";
};
template <>
struct AssetKind<Material> {
    static constexpr const char* NAME = "material";
};

// A serialized field that names an asset by resource path and holds it once loaded. The path
// stays even when no loader for the kind is registered yet, so the module can fill it in later.
// Owned by the record or component that declares the field.
template <class T>
struct AssetRef {
    std::string path;
    std::shared_ptr<const T> asset;

    const T* Get() const { return asset.get(); }
    // Set when content names an asset, loaded or not.
    [[nodiscard]] bool HasPath() const { return !path.empty(); }
    explicit operator bool() const { return asset != nullptr; }
    bool operator==(const AssetRef& other) const {
        return path == other.path && asset == other.asset;
    }
};

}  // namespace vb
