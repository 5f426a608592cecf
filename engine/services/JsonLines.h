#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vb {

// Appends one JSON object a line to a file in the data folder: what the SDK stand-ins "send".
// Each line goes out in a single append, so a crash can cut at most the last line short;
// readers skip a line that does not parse. A file about to pass MAX_FILE_BYTES is rotated to
// fileName + ".1" (replacing the older one), so the records of a long-kept game stay bounded.
// Stateless apart from its one warning.
class JsonLines {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 256u << 10;
    static constexpr std::string_view ROTATED_SUFFIX = ".1";

    // Appends `line` to AppPaths::DataDir() + "/" + fileName (created with mode 0600). False,
    // logged, when there is no data folder or the write fails.
    static bool Append(const std::string& fileName, const nlohmann::ordered_json& line);
    // Every line of the file that parses, in order (for tests and tools).
    [[nodiscard]] static std::vector<nlohmann::json> ReadAll(const std::string& fileName);
};

}  // namespace vb
