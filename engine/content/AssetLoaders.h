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
    };

    // Registers or replaces a kind.
    static void Register(std::string kind, std::vector<std::string> extensions, Loader load);
    static void Unregister(const std::string& kind);
    // Null when no module registered the kind (its fields then keep only their paths).
    [[nodiscard]] static const Kind* Find(const std::string& kind);
};

}  // namespace vb
