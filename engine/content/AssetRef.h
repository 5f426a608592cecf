#pragma once

#include <memory>
#include <string>

#include "engine/content/AssetLoaders.h"

namespace vb {

// Asset types loaded by other engine modules; only their names are needed here.
struct Sprite;
class Texture;
class AudioClip;
class Material;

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
    AssetRef() = default;
    AssetRef(std::string resourcePath, std::shared_ptr<const T> loaded = nullptr)
        : path(std::move(resourcePath)), asset(std::move(loaded)) {}

    std::string path;
    // Filled with the record for eager kinds; on first use for kinds loaded on demand.
    mutable std::shared_ptr<const T> asset;

    // The asset, loaded the first time it is asked for when its kind loads on demand.
    const std::shared_ptr<const T>& Asset() const {
        if (!asset && !path.empty() && !_asked) {
            _asked = true;
            asset = std::static_pointer_cast<const T>(
                AssetLoaders::LoadOnDemand(AssetKind<T>::NAME, path));
        }
        return asset;
    }
    const T* Get() const { return Asset().get(); }
    // Set when content names an asset, loaded or not.
    [[nodiscard]] bool HasPath() const { return !path.empty(); }
    explicit operator bool() const { return Asset() != nullptr; }
    bool operator==(const AssetRef& other) const { return path == other.path; }

private:
    mutable bool _asked = false;
};

}  // namespace vb
