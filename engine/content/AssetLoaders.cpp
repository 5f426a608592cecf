/*
 * Keeps the process-wide table of asset loaders by kind, and the one function that serves assets
 * on first use. Both live in function-local statics, built at the first call, so registration
 * works even from another file's static initialiser.
 */
#include "engine/content/AssetLoaders.h"

#include <map>

namespace vb {

namespace {
std::map<std::string, AssetLoaders::Kind>& Kinds() {
    static std::map<std::string, AssetLoaders::Kind> kinds;
    return kinds;
}
AssetLoaders::OnDemandSource& Source() {
    static AssetLoaders::OnDemandSource source;
    return source;
}
}  // namespace

void AssetLoaders::Register(std::string kind, std::vector<std::string> extensions, Loader load,
                            bool onDemand) {
    // Copied first because the assignment below moves kind away.
    std::string key = kind;
    Kinds()[key] = Kind{std::move(kind), std::move(extensions), std::move(load), onDemand};
}

void AssetLoaders::SetOnDemandSource(OnDemandSource source) {
    Source() = std::move(source);
}

std::shared_ptr<const void> AssetLoaders::LoadOnDemand(const std::string& kind,
                                                       const std::string& path) {
    // Calling an empty std::function would throw.
    if (!Source()) return nullptr;
    return Source()(kind, path);
}

void AssetLoaders::Unregister(const std::string& kind) {
    Kinds().erase(kind);
}

// The pointer goes into the map: it survives registration of other kinds but dangles once this
// kind is unregistered.
const AssetLoaders::Kind* AssetLoaders::Find(const std::string& kind) {
    auto it = Kinds().find(kind);
    return it == Kinds().end() ? nullptr : &it->second;
}

}  // namespace vb
