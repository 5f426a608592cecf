#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vb {

// Appends one JSON object a line to a file in the data folder: what the SDK stand-ins "send".
// Each line goes out in a single append, so a crash can cut at most the last line short;
// readers skip a line that does not parse. Stateless apart from its one warning.
class JsonLines {
public:
    // Appends `line` to AppPaths::DataDir() + "/" + fileName (created with mode 0600). False,
    // logged, when there is no data folder or the write fails.
    static bool Append(const std::string& fileName, const nlohmann::ordered_json& line);
    // Every line of the file that parses, in order (for tests and tools).
    [[nodiscard]] static std::vector<nlohmann::json> ReadAll(const std::string& fileName);
};

}  // namespace vb
