/*
 * Turns the list of dress-up choices into compact JSON text and back. Both directions keep the
 * list's order, because an entry's position is its slot number. Reading collects the entries in a
 * list of its own and appends them to the caller's only after the last one has passed, so a bad
 * entry part way through adds nothing.
 */
#include "game/core/PlayDataFile.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/storage/JsonText.h"

namespace vb {

std::string PlayDataFile::Serialize(const std::vector<SelectItemData>& list) {
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const SelectItemData& entry : list)
        data.push_back(
            {{"SelectIndex", entry.SelectIndex}, {"SelectVariable", entry.SelectVariable}});
    nlohmann::ordered_json root;
    root["Data"] = std::move(data);
    return root.dump();
}

namespace {
// A stored integer that fits 32 bits; a bigger one would wrap into another choice.
bool ReadInt32(const nlohmann::json& object, const char* key, int& out) {
    auto value = object.find(key);
    if (value == object.end() || !value->is_number_integer()) return false;
    // The library holds a parsed non-negative integer as unsigned 64-bit, so that case has its own
    // upper bound: 2147483647 passes, 2147483648 is refused. Negative numbers take the signed
    // branch.
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) return false;
    } else {
        std::int64_t signedValue = value->get<std::int64_t>();
        if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
    }
    out = value->get<int>();
    return true;
}
}  // namespace

bool PlayDataFile::Parse(const std::string& text, std::vector<SelectItemData>& out) {
    nlohmann::json root = JsonText::Parse(text);
    if (root.is_discarded() || !root.is_object() || !root.contains("Data") ||
        !root["Data"].is_array())
        return false;
    std::vector<SelectItemData> parsed;
    for (const auto& entry : root["Data"]) {
        if (!entry.is_object()) return false;
        SelectItemData item;
        if (!ReadInt32(entry, "SelectIndex", item.SelectIndex)) return false;
        if (!ReadInt32(entry, "SelectVariable", item.SelectVariable)) return false;
        parsed.push_back(item);
    }
    out.insert(out.end(), parsed.begin(), parsed.end());
    return true;
}

}  // namespace vb
