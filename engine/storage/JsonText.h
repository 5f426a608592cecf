#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace vb {

// Reads JSON from a file the game did not necessarily write (the data folder, content, a
// setting). Copying or comparing a value recurses once per level, so text nested deeper than
// any file of ours is refused before it is parsed.
class JsonText {
public:
    static constexpr int MAX_DEPTH = 64;

    // The parsed value, or a discarded one (is_discarded()) when the text is not JSON or nests
    // arrays and objects more than `maxDepth` levels deep.
    [[nodiscard]] static nlohmann::json Parse(std::string_view text, int maxDepth = MAX_DEPTH);
    [[nodiscard]] static nlohmann::ordered_json ParseOrdered(std::string_view text,
                                                             int maxDepth = MAX_DEPTH);
    // True when no array or object in `text` lies more than `maxDepth` levels deep.
    [[nodiscard]] static bool WithinDepth(std::string_view text, int maxDepth = MAX_DEPTH);
};

}  // namespace vb
