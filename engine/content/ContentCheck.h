#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace vb {

// Validates a whole content tree, as `--check-content` does in CI: loads every record and
// template under the root and reports every problem as "file:field: what is wrong" (missing
// files, unknown components or fields, wrong types, dangling references), then runs the content
// rules registered with the type registry. Stateless.
class ContentCheck {
public:
    // `leftOut`: resource paths, or folders ending in "/", the check does not read (what only
    // tools read, in a build without them).
    [[nodiscard]] static std::vector<std::string> Run(
        const std::filesystem::path& root, const TypeRegistry& registry = TypeRegistry::Global(),
        const std::vector<std::string>& leftOut = {});

    // The same check for one record about to be written: `text` read as the file of resource
    // path `path` under `root` (which need not exist yet), its references resolved there and the
    // record rules run on it. Empty when the text may be written.
    [[nodiscard]] static std::vector<std::string> RunRecord(
        const std::filesystem::path& root, const std::string& path, const std::string& text,
        const TypeRegistry& registry = TypeRegistry::Global());
};

}  // namespace vb
