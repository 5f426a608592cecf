#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vb {

// The functions that turn an asset file into a loaded asset, one per kind ("sprite", "audio",
// "material", ...). Each engine module registers its kind once at start; the content layer
// calls them for every asset field. Process-wide.
class AssetLoaders {
public:
    struct Result {
        std::shared_ptr<const void> asset;  // the loaded object; its real type is the kind's
        std::string error;  // what is wrong (without the file name); empty on success
    };
    // Loads the file found for a resource path (one of the kind's extensions).
    using Loader = std::function<Result(const std::filesystem::path& file)>;

    struct Kind {
        std::string name;
        std::vector<std::string> extensions;  // tried in order, e.g. {".svg", ".png"}
        Loader load;
        // Loaded when first used rather than with the record that names it: a doll's wardrobe
        // names hundreds of pictures of which she wears a dozen.
        bool onDemand = false;
    };
    // Loads an asset by kind and resource path for a field that asks for it the first time.
    using OnDemandSource = std::function<std::shared_ptr<const void>(const std::string& kind,
                                                                     const std::string& path)>;

    // Registers or replaces a kind.
    static void Register(std::string kind, std::vector<std::string> extensions, Loader load,
                         bool onDemand = false);
    static void Unregister(const std::string& kind);
    // Null when no module registered the kind (its fields then keep only their paths).
    [[nodiscard]] static const Kind* Find(const std::string& kind);

    static void SetOnDemandSource(OnDemandSource source);
    // Null when no source is set or the asset cannot be loaded.
    [[nodiscard]] static std::shared_ptr<const void> LoadOnDemand(const std::string& kind,
                                                                  const std::string& path);
};

}  // namespace vb
