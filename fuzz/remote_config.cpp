// remote_config.json and its cache: merged over the server values, copied, compared and cached
// as the analytics stand-in does; the cache must read back as what was written.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/RemoteConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json server = {{"ads_interval", 25}, {"resume_ads", true}};
    const nlohmann::json before = server;
    if (!vb::RemoteConfigFile::MergeInto(text, server)) {
        if (server != before) __builtin_trap();
    } else {
        nlohmann::json active = server;
        if (active != server) __builtin_trap();
        std::optional<nlohmann::json> cached = vb::RemoteConfigFile::ReadCache(active.dump());
        if (!cached || *cached != active) __builtin_trap();
    }
    (void)vb::RemoteConfigFile::ReadCache(text);
    return 0;
}
