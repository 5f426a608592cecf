/*
 * Turns a record into JSON through the field declarations of its registered type. Encode gives the
 * complete form; Text starts from that and, when older file text is readable, narrows and reorders
 * the fields to match it.
 */
#include "engine/content/RecordWriter.h"

#include "engine/content/FieldCodec.h"
#include "engine/content/Record.h"

namespace vb {

using nlohmann::ordered_json;

nlohmann::ordered_json RecordWriter::Encode(const Record& record, const TypeRegistry& registry) {
    const TypeInfo* type = registry.Find(typeid(record));
    if (!type || !type->recordObject) return {};
    ordered_json out;
    out["type"] = type->name;
    out["fields"] = codec::WriteStruct(*type, type->recordObject(record), registry);
    return out;
}

std::string RecordWriter::Text(const Record& record, std::string_view previous,
                               const TypeRegistry& registry) {
    ordered_json encoded = Encode(record, registry);
    if (encoded.is_null()) return {};
    const TypeInfo* type = registry.Find(typeid(record));
    // The defaults come from a freshly made record run through the same encoder, so the comparison
    // below is JSON against JSON.
    ordered_json defaults =
        codec::WriteStruct(*type, type->recordObject(*type->makeRecord().first), registry);
    // With exceptions off, unparsable text gives a discarded value, which is no object and so
    // takes the new-file path.
    ordered_json old = ordered_json::parse(std::string(previous), nullptr, false);
    // A new file gets every field, for the designer to fill in.
    if (!old.is_object() || !old.contains("fields") || !old["fields"].is_object())
        return encoded.dump(2) + "\n";
    ordered_json fields = ordered_json::object();
    for (const auto& [key, value] : old["fields"].items())
        if (encoded["fields"].contains(key)) fields[key] = encoded["fields"][key];
    // Newly written fields follow the kept ones.
    for (const auto& [key, value] : encoded["fields"].items())
        if (!fields.contains(key) && value != defaults[key]) fields[key] = value;
    encoded["fields"] = std::move(fields);
    return encoded.dump(2) + "\n";
}

}  // namespace vb
