/*
 * Measures bracket nesting in one loop without recursion, and passes text to the parser only when
 * it stays within the limit.
 */
#include "engine/storage/JsonText.h"

namespace vb {

bool JsonText::WithinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The escaped character is skipped, so an escaped quote does not end the string and
            // brackets after it stay uncounted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

nlohmann::json JsonText::Parse(std::string_view text, int maxDepth) {
    // Too deep and malformed look alike to callers: both are discarded, without an exception.
    if (!WithinDepth(text, maxDepth)) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, false);
}

nlohmann::ordered_json JsonText::ParseOrdered(std::string_view text, int maxDepth) {
    if (!WithinDepth(text, maxDepth)) return nlohmann::ordered_json::value_t::discarded;
    return nlohmann::ordered_json::parse(text, nullptr, false);
}

}  // namespace vb
