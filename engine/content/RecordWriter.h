#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/content/TypeRegistry.h"

namespace vb {

class Record;

// Writes a record back as the JSON its loader reads, through the same field declarations, for
// the design tools that save records. Stateless.
class RecordWriter {
public:
    // {"type": ..., "fields": {...}} with every declared field, in declaration order; null when
    // the record's type is not registered.
    [[nodiscard]] static nlohmann::ordered_json Encode(
        const Record& record, const TypeRegistry& registry = TypeRegistry::Global());

    // The file text for `record`. Over an existing file (`previous`, the text it held) the fields
    // keep their order and a field it left out is written only when it differs from the default,
    // so a saved edit changes only the lines it edits; a new file (empty `previous`) gets all.
    [[nodiscard]] static std::string Text(const Record& record, std::string_view previous,
                                          const TypeRegistry& registry = TypeRegistry::Global());
};

}  // namespace vb
