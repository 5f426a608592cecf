#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace vb {

// The text of the remote-configuration files in the data folder: remote_config.json (values
// served on top of the settings' server values) and its cache of activated values. Both are
// read with the JSON nesting cap, so a hostile file is refused instead of crashing the copy.
class RemoteConfigFile {
public:
    // The file's values over `server`, key by key; false (and `server` untouched) when the
    // text is not a JSON object.
    [[nodiscard]] static bool MergeInto(std::string_view text, nlohmann::json& server);
    // The cached values; no value when the text is not a JSON object.
    [[nodiscard]] static std::optional<nlohmann::json> ReadCache(std::string_view text);
};

}  // namespace vb
