/*
 * Parses configuration text and accepts only a JSON object, refusing anything else before the
 * caller's data is touched.
 */
#include "engine/services/RemoteConfigFile.h"

#include "engine/storage/JsonText.h"

namespace vb {

bool RemoteConfigFile::MergeInto(std::string_view text, nlohmann::json& server) {
    nlohmann::json file = JsonText::Parse(text);
    if (file.is_discarded() || !file.is_object()) return false;
    if (!server.is_object()) server = nlohmann::json::object();
    // The merge is one level deep: a nested object in the file replaces the server's whole object
    // under that key.
    for (auto& [key, value] : file.items()) server[key] = std::move(value);
    return true;
}

std::optional<nlohmann::json> RemoteConfigFile::ReadCache(std::string_view text) {
    nlohmann::json cache = JsonText::Parse(text);
    if (cache.is_discarded() || !cache.is_object()) return std::nullopt;
    return cache;
}

}  // namespace vb
