/*
 * Converts field values between JSON and memory for the content types. The Read helpers and Decode
 * methods check the JSON's shape and report a mismatch through the DecodeContext, while the Write
 * helpers and Encode produce JSON. DecodeStruct and WriteStruct walk a type's registered fields
 * and hand each value to that field's own function. Template references are the exception:
 * decoding only queues the path, and the pointer is filled in when the reference is resolved.
 */
#include "engine/content/FieldCodec.h"

#include <cmath>
#include <cstdlib>

#include "engine/content/Template.h"
#include "engine/files/ResourcePath.h"
#include "engine/platform/DecimalText.h"

namespace vb {

namespace codec {

// Keeps the quoted value to 40 characters: a dump of 40 is shown whole, one of 50 becomes its
// first 37 plus "...".
std::string Wrong(const nlohmann::json& j, const char* expected) {
    std::string shown = j.dump();
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    return std::string("expected ") + expected + ", found " + j.type_name() + " " + shown;
}

// Infinity and NaN have no JSON number, so they become null. Other values go through decimal text
// because widening the float directly would write 0.1f as 0.10000000149011612.
Out WriteFloat(float value) {
    if (!std::isfinite(value)) return {};
    return std::strtod(DecimalText::Shortest(value).c_str(), nullptr);
}

// Falls back to the bare number when the enum is not registered or the value has no name, so the
// value is not lost.
Out WriteEnum(const TypeRegistry& registry, std::type_index type, int value) {
    const EnumInfo* info = registry.FindEnum(type);
    const std::string* name = info ? info->NameOf(value) : nullptr;
    return name ? Out(*name) : Out(value);
}

Out WriteStruct(const TypeInfo& type, const void* object, const TypeRegistry& registry) {
    Out out = Out::object();
    // Fields without an encoder, such as those declared with Fields::Property, are left out
    // entirely, since indexing `out` would already create the key.
    for (const FieldInfo& field : type.fields)
        if (field.encode) field.encode(object, registry, out[field.name]);
    return out;
}

// Integers are accepted as well as fractions; on false `out` is untouched.
bool ReadFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// True with an empty `out` means "no reference", written as null or "". False means the problem
// has been reported, and `out` is empty then too.
bool ReadPath(const nlohmann::json& j, std::string& out, DecodeContext& ctx,
              const std::string& where) {
    out.clear();
    if (j.is_null()) return true;
    if (!j.is_string()) return ctx.Problem(where, Wrong(j, "a resource path")), false;
    std::string path = j.get<std::string>();
    if (path.empty()) return true;
    if (std::string error = ResourcePath::CheckSyntax(path); !error.empty()) {
        ctx.Problem(where, error);
        return false;
    }
    out = std::move(path);
    return true;
}

// A plain string such as "Slots/Hair" sets only the object and leaves the component empty. On
// false `out` may be partly filled, so callers must go by the result.
bool ReadObjectPath(const nlohmann::json& j, ObjectPath& out, DecodeContext& ctx,
                    const std::string& where) {
    out = {};
    if (!ctx.allowObjectRefs) {
        ctx.Problem(where, "object and component references only work inside templates");
        return false;
    }
    if (j.is_null()) return true;
    if (j.is_string()) {
        out.object = j.get<std::string>();
        return true;
    }
    if (j.is_object() && j.contains("object") && j["object"].is_string()) {
        out.object = j["object"].get<std::string>();
        if (j.contains("component")) {
            if (!j["component"].is_string())
                return ctx.Problem(where, Wrong(j["component"], "a component type name")), false;
            out.component = j["component"].get<std::string>();
            if (!ctx.Registry().Find(out.component)) {
                ctx.Problem(where, "unknown component type \"" + out.component + "\"");
                return false;
            }
        }
        // A stray key is reported but does not reject the reference: {"object": "Head", "extra":
        // 1} still yields "Head".
        for (const auto& [key, value] : j.items())
            if (key != "object" && key != "component")
                ctx.Problem(where, "unknown key \"" + key + "\" in a reference");
        return true;
    }
    ctx.Problem(where, Wrong(j, "an object path or {\"object\", \"component\"}"));
    return false;
}

// Visits only the keys present in the JSON, so fields it omits keep the values `object` already
// had. A bad or unknown key is reported and the remaining ones are still read.
void DecodeStruct(const TypeInfo& type, void* object, const nlohmann::json& j, DecodeContext& ctx,
                  const std::string& where) {
    for (const auto& [key, value] : j.items()) {
        // Nested positions grow with dots: "size" inside "body" is reported as "body.size".
        std::string at = where.empty() ? key : where + "." + key;
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            ctx.Problem(at, "unknown field of " + type.name);
            continue;
        }
        field->decodeInto(object, value, ctx, at);
    }
}

namespace {
// Reads up to `count` floats from a list, or the named members of an object.
bool ReadFloats(const nlohmann::json& j, float* out, size_t minimum, size_t count,
                const char* const* names) {
    if (j.is_array()) {
        // The minimum applies to lists only. In the object form, members not named keep the
        // defaults the caller put in `out`.
        if (j.size() < minimum || j.size() > count) return false;
        for (size_t i = 0; i < j.size(); ++i)
            if (!ReadFloat(j[i], out[i])) return false;
        return true;
    }
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            size_t i = 0;
            while (i < count && key != names[i]) ++i;
            // `i` reaches `count` when the key matches no name, which rejects the whole value.
            if (i == count || !ReadFloat(value, out[i])) return false;
        }
        return true;
    }
    return false;
}
}  // namespace

}  // namespace codec

bool Codec<Vector2>::Decode(const nlohmann::json& j, Vector2& out, DecodeContext& ctx,
                            const std::string& where) {
    static const char* const names[] = {"x", "y"};
    // {"y": 5} gives (0, 5), whereas a list needs exactly two numbers.
    float v[2] = {0, 0};
    if (!codec::ReadFloats(j, v, 2, 2, names))
        return ctx.Problem(where, codec::Wrong(j, "[x, y]")), false;
    out = {v[0], v[1]};
    return true;
}

bool Codec<Vector3>::Decode(const nlohmann::json& j, Vector3& out, DecodeContext& ctx,
                            const std::string& where) {
    static const char* const names[] = {"x", "y", "z"};
    float v[3] = {0, 0, 0};
    // Two numbers are enough: [3, 4] gives (3, 4, 0).
    if (!codec::ReadFloats(j, v, 2, 3, names))
        return ctx.Problem(where, codec::Wrong(j, "[x, y, z]")), false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool Codec<Color>::Decode(const nlohmann::json& j, Color& out, DecodeContext& ctx,
                          const std::string& where) {
    static const char* const names[] = {"r", "g", "b", "a"};
    // Alpha starts at 1, so [1, 0, 0] becomes (1, 0, 0, 1).
    float v[4] = {0, 0, 0, 1};
    if (!codec::ReadFloats(j, v, 3, 4, names))
        return ctx.Problem(where, codec::Wrong(j, "[r, g, b, a]")), false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool Codec<std::shared_ptr<const Template>>::Decode(const nlohmann::json& j,
                                                    std::shared_ptr<const Template>& out,
                                                    DecodeContext& ctx, const std::string& where) {
    std::string path;
    if (!codec::ReadPath(j, path, ctx, where)) return false;
    out.reset();
    if (path.empty()) return true;
    // The setter writes through this address later, so `out` must stay alive and in place until
    // the reference is resolved. Until then it is null, even though Decode has returned true.
    auto* target = &out;
    ctx.Queue(DecodeContext::RefKind::TEMPLATE, {}, path, where, [target](const ResolvedRef& r) {
        *target = r.tmpl;
        return std::string();
    });
    return true;
}

// An unset reference is written as null, which Decode reads back as no reference.
codec::Out Codec<std::shared_ptr<const Template>>::Encode(const std::shared_ptr<const Template>& v,
                                                          const TypeRegistry&) {
    return v ? codec::Out(v->ResourcePath()) : codec::Out();
}

}  // namespace vb
