/*
 * Converts typed values to and from JSON, with the codec for each type picked at compile time.
 * Containers delegate to the codec of their element, so lists, arrays and optionals nest freely.
 * Asset, record and template paths are queued in the DecodeContext with a pointer to their
 * destination and filled in later, so decoded storage must not move before the queue is resolved.
 * References to objects wait longer: Apply defers their lookup through the ApplyContext. A value
 * that cannot be read is reported to the context with its position, and Decode returns false.
 */
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/ApplyContext.h"
#include "engine/content/AssetRef.h"
#include "engine/content/DecodeContext.h"
#include "engine/content/ObjectPath.h"
#include "engine/content/Record.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vb {

// A declaration is enough here because the header only handles shared pointers to Template. The
// codec functions that look inside one are defined in the source file.
class Template;

// How one C++ value type is read from JSON (Decode, into its stored form), set on an object
// (Apply), written back as JSON (Encode, for the tools that save records) and described. Every
// field of every registered type goes through one of these; the stored form equals the value except
// for object references, which stay paths until an instance exists.
template <class V, class Enable = void>
struct Codec;

namespace codec {
using Out = nlohmann::ordered_json;
std::string Wrong(const nlohmann::json& j, const char* expected);
// A float as its shortest decimal, so 0.55f is written 0.55; NaN and infinities as null.
Out WriteFloat(float value);
Out WriteEnum(const TypeRegistry& registry, std::type_index type, int value);
// The object pointer must point to the very type that the TypeInfo describes, because the field
// functions cast it back from void without a check. The same holds for DecodeStruct.
Out WriteStruct(const TypeInfo& type, const void* object, const TypeRegistry& registry);
bool ReadFloat(const nlohmann::json& j, float& out);
// A resource path, or empty for null / "" (no reference); false when neither.
bool ReadPath(const nlohmann::json& j, std::string& out, DecodeContext& ctx,
              const std::string& where);
bool ReadObjectPath(const nlohmann::json& j, ObjectPath& out, DecodeContext& ctx,
                    const std::string& where);
// Returns nothing: problems with single fields reach the caller only through ctx, and fields that
// did decode stay written.
void DecodeStruct(const TypeInfo& type, void* object, const nlohmann::json& j, DecodeContext& ctx,
                  const std::string& where);

// Types with a codec of their own; every other default-constructible class is a plain struct.
template <class V>
struct HasOwnCodec : std::false_type {};
// This trait keeps the plain-struct codec away from class types handled elsewhere. Without its
// entry, a vector would match both the list specialization and the plain-struct one. A new codec
// for a class template needs an entry here as well.
template <class V>
struct HasOwnCodec<std::vector<V>> : std::true_type {};
template <class V, size_t N>
struct HasOwnCodec<std::array<V, N>> : std::true_type {};
template <class V>
struct HasOwnCodec<std::optional<V>> : std::true_type {};
// Covers shared pointers to records and to templates alike. A pointer to anything else then has no
// codec and fails to compile instead of being taken for a struct.
template <class V>
struct HasOwnCodec<std::shared_ptr<V>> : std::true_type {};
template <class V>
struct HasOwnCodec<Ref<V>> : std::true_type {};
template <class V>
struct HasOwnCodec<AssetRef<V>> : std::true_type {};
template <>
struct HasOwnCodec<std::string> : std::true_type {};
template <>
struct HasOwnCodec<Vector2> : std::true_type {};
template <>
struct HasOwnCodec<Vector3> : std::true_type {};
template <>
struct HasOwnCodec<Color> : std::true_type {};
}  // namespace codec

// Values that are stored as themselves and copied onto the object.
template <class V>
struct PlainCodec {
    using Stored = V;
    // Stored and V are the same type, which Fields tests to decide whether JSON can be decoded
    // straight into a member.
    static void Apply(const Stored& stored, V& out, ApplyContext&) { out = stored; }
    // Nothing to collect, because a plain value holds no object path.
    static void Collect(const Stored&, std::vector<ObjectPathUse>&, int) {}
};

template <>
struct Codec<bool> : PlainCodec<bool> {
    static std::string Describe() { return "bool"; }
    static bool Decode(const nlohmann::json& j, bool& out, DecodeContext& ctx,
                       const std::string& where) {
        if (!j.is_boolean()) return ctx.Problem(where, codec::Wrong(j, "true or false")), false;
        out = j.get<bool>();
        return true;
    }
    static codec::Out Encode(const bool& v, const TypeRegistry&) { return v; }
};

template <>
struct Codec<int> : PlainCodec<int> {
    static std::string Describe() { return "int"; }
    static bool Decode(const nlohmann::json& j, int& out, DecodeContext& ctx,
                       const std::string& where) {
        if (j.is_number_integer()) {
            out = j.get<int>();
            return true;
        }
        // A number written with a decimal point is accepted when nothing follows it: 3.0 reads as
        // 3, while 3.5 is refused.
        if (j.is_number_float() && j.get<double>() == static_cast<int>(j.get<double>())) {
            out = static_cast<int>(j.get<double>());
            return true;
        }
        return ctx.Problem(where, codec::Wrong(j, "a whole number")), false;
    }
    static codec::Out Encode(const int& v, const TypeRegistry&) { return v; }
};

template <>
struct Codec<float> : PlainCodec<float> {
    static std::string Describe() { return "float"; }
    static bool Decode(const nlohmann::json& j, float& out, DecodeContext& ctx,
                       const std::string& where) {
        if (!codec::ReadFloat(j, out))
            return ctx.Problem(where, codec::Wrong(j, "a number")), false;
        return true;
    }
    static codec::Out Encode(const float& v, const TypeRegistry&) { return codec::WriteFloat(v); }
};

template <>
struct Codec<std::string> : PlainCodec<std::string> {
    static std::string Describe() { return "string"; }
    static bool Decode(const nlohmann::json& j, std::string& out, DecodeContext& ctx,
                       const std::string& where) {
        if (!j.is_string()) return ctx.Problem(where, codec::Wrong(j, "a string")), false;
        out = j.get<std::string>();
        return true;
    }
    static codec::Out Encode(const std::string& v, const TypeRegistry&) { return v; }
};

template <>
struct Codec<Vector2> : PlainCodec<Vector2> {
    static std::string Describe() { return "two floats"; }
    static bool Decode(const nlohmann::json& j, Vector2& out, DecodeContext& ctx,
                       const std::string& where);
    static codec::Out Encode(const Vector2& v, const TypeRegistry&) {
        return codec::Out::array({codec::WriteFloat(v.x), codec::WriteFloat(v.y)});
    }
};

template <>
struct Codec<Vector3> : PlainCodec<Vector3> {
    static std::string Describe() { return "three floats"; }
    static bool Decode(const nlohmann::json& j, Vector3& out, DecodeContext& ctx,
                       const std::string& where);
    static codec::Out Encode(const Vector3& v, const TypeRegistry&) {
        return codec::Out::array(
            {codec::WriteFloat(v.x), codec::WriteFloat(v.y), codec::WriteFloat(v.z)});
    }
};

template <>
struct Codec<Color> : PlainCodec<Color> {
    static std::string Describe() { return "colour"; }
    static bool Decode(const nlohmann::json& j, Color& out, DecodeContext& ctx,
                       const std::string& where);
    // Writes four numbers even when alpha is 1, although Decode also takes three.
    static codec::Out Encode(const Color& v, const TypeRegistry&) {
        return codec::Out::array({codec::WriteFloat(v.r), codec::WriteFloat(v.g),
                                  codec::WriteFloat(v.b), codec::WriteFloat(v.a)});
    }
};

// Enumerations: a member name, or the number of a member.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCodec<E> {
    static std::string Describe() { return TypeNameOf<E>(); }
    static bool Decode(const nlohmann::json& j, E& out, DecodeContext& ctx,
                       const std::string& where) {
        // Names live in the registry and not in the C++ type, so an enumeration must be registered
        // before content using it is decoded. Until then even a number is refused.
        const EnumInfo* info = ctx.Registry().FindEnum(typeid(E));
        if (!info) return ctx.Problem(where, "enumeration " + Describe() + " has no names"), false;
        if (j.is_string()) {
            // ValueOf gives a pointer, so a member whose value is 0 is still told apart from an
            // unknown name.
            if (const int* value = info->ValueOf(j.get<std::string>())) {
                out = static_cast<E>(*value);
                return true;
            }
            ctx.Problem(where, "\"" + j.get<std::string>() + "\" is not a member of " + info->name);
            return false;
        }
        // A number counts only if a registered member has that value. With members 0, 1 and 2, the
        // number 2 is accepted and 3 goes on to the error below.
        if (j.is_number_integer() && info->NameOf(j.get<int>())) {
            out = static_cast<E>(j.get<int>());
            return true;
        }
        if (j.is_number_integer()) {
            ctx.Problem(where, std::to_string(j.get<int>()) + " is not a value of " + info->name);
            return false;
        }
        return ctx.Problem(where, codec::Wrong(j, ("a member of " + info->name).c_str())), false;
    }
    static codec::Out Encode(const E& v, const TypeRegistry& registry) {
        return codec::WriteEnum(registry, typeid(E), static_cast<int>(v));
    }
};

// Assets by resource path, loaded by the module that registered the kind.
template <class T>
struct Codec<AssetRef<T>> : PlainCodec<AssetRef<T>> {
    static std::string Describe() { return std::string(AssetKind<T>::NAME); }
    static bool Decode(const nlohmann::json& j, AssetRef<T>& out, DecodeContext& ctx,
                       const std::string& where) {
        if (!codec::ReadPath(j, out.path, ctx, where)) return false;
        // The path is known at once but the asset is not. Any earlier asset is dropped so that it
        // cannot stay paired with a new or empty path.
        out.asset.reset();
        if (out.path.empty()) return true;
        // The callback keeps this address, so the AssetRef must stay where it is until the asset
        // has been delivered.
        AssetRef<T>* target = &out;
        ctx.Queue(DecodeContext::RefKind::ASSET, AssetKind<T>::NAME, out.path, where,
                  [target](const ResolvedRef& r) {
                      // The cast is unchecked. It relies on the loader registered under
                      // AssetKind<T>::NAME producing objects of type T.
                      target->asset = std::static_pointer_cast<const T>(r.asset);
                      return std::string();
                  });
        return true;
    }
    static codec::Out Encode(const AssetRef<T>& v, const TypeRegistry&) {
        return v.path.empty() ? codec::Out() : codec::Out(v.path);
    }
};

// Records by resource path; the loaded record must be of the field's type.
template <class R>
struct Codec<std::shared_ptr<const R>, std::enable_if_t<std::is_base_of_v<Record, R>>>
    : PlainCodec<std::shared_ptr<const R>> {
    static std::string Describe() { return TypeNameOf<R>(); }
    static bool Decode(const nlohmann::json& j, std::shared_ptr<const R>& out, DecodeContext& ctx,
                       const std::string& where) {
        std::string path;
        if (!codec::ReadPath(j, path, ctx, where)) return false;
        // Stays null until the queue is resolved, and remains null if the path is empty or the
        // record turns out to have the wrong type.
        out.reset();
        if (path.empty()) return true;
        auto* target = &out;
        ctx.Queue(DecodeContext::RefKind::RECORD, {}, path, where,
                  [target, path](const ResolvedRef& r) {
                      // A path alone does not tell which record type it leads to, so the type is
                      // checked here. A record derived from R is accepted too.
                      auto typed = std::dynamic_pointer_cast<const R>(r.record);
                      if (!typed)
                          return "\"" + path + "\" is a " + r.record->TypeName() + ", not a " +
                                 Describe();
                      *target = std::move(typed);
                      return std::string();
                  });
        return true;
    }
    static codec::Out Encode(const std::shared_ptr<const R>& v, const TypeRegistry&) {
        return v ? codec::Out(v->ResourcePath()) : codec::Out();
    }
};

// Templates by resource path.
template <>
struct Codec<std::shared_ptr<const Template>> : PlainCodec<std::shared_ptr<const Template>> {
    static std::string Describe() { return "template"; }
    static bool Decode(const nlohmann::json& j, std::shared_ptr<const Template>& out,
                       DecodeContext& ctx, const std::string& where);
    static codec::Out Encode(const std::shared_ptr<const Template>& v, const TypeRegistry&);
};

// Objects and components inside the same template: a path, resolved on each instance.
template <class T>
struct Codec<Ref<T>> {
    using Stored = ObjectPath;
    static std::string Describe() {
        return std::is_same_v<T, GameObject> ? "object" : TypeNameOf<T>();
    }
    static bool Decode(const nlohmann::json& j, ObjectPath& out, DecodeContext& ctx,
                       const std::string& where) {
        if (!codec::ReadObjectPath(j, out, ctx, where)) return false;
        // Ref<GameObject> points at the object itself, so the form with a "component" key is
        // rejected even if that component type exists.
        if (std::is_same_v<T, GameObject> && !out.component.empty()) {
            ctx.Problem(where, "an object reference names no component");
            return false;
        }
        return true;
    }
    // Passes out the address of the stored path, so the uses are valid only as long as the stored
    // value lives and stays in place. The index is the position within a list or array, or -1 for
    // a single field. Empty references are skipped.
    static void Collect(const Stored& stored, std::vector<ObjectPathUse>& out, int index) {
        if (!stored.object.empty()) out.push_back({&stored, typeid(T), index});
    }
    // A live object has no path of its own to write; records never hold one.
    static codec::Out Encode(const Ref<T>&, const TypeRegistry&) { return {}; }
    // The target may not have been created yet when this runs, so only the lookup is scheduled.
    // Both the Ref and the stored path are captured by address and must outlive the deferred call.
    static void Apply(const Stored& stored, Ref<T>& out, ApplyContext& ctx) {
        // Cleared straight away, so an empty or unresolved reference ends up null instead of
        // keeping what the object held before.
        out.Reset();
        if (stored.object.empty()) return;
        Ref<T>* target = &out;
        const ObjectPath* path = &stored;
        // Scope and position are taken now because the context may have moved on to another object
        // by the time the lookup runs. The shared pointer also keeps the scope alive until then.
        std::shared_ptr<const ApplyContext::Scope> scope = ctx.CurrentScope();
        ctx.Defer([target, path, scope, here = ctx.Here()](ApplyContext& c) {
            if constexpr (std::is_same_v<T, GameObject>) {
                GameObject* found = ApplyContext::Find(*scope, path->object);
                if (!found) return c.Problem(here, "no object \"" + path->object + "\"");
                target->Reset(found);
            } else {
                // The predicate uses dynamic_cast, so a Ref to a base class also finds a derived
                // component. It matters most when the path names an object but no component type.
                Component* found = c.FindComponent(*scope, *path, [](Component& candidate) {
                    return dynamic_cast<T*>(&candidate) != nullptr;
                });
                if (!found)
                    return c.Problem(here, "no " + Describe() + " on \"" + path->object + "\"");
                target->Reset(dynamic_cast<T*>(found));
            }
        });
    }
};

// Lists.
template <class V>
struct Codec<std::vector<V>> {
    using Item = Codec<V>;
    using Stored = std::vector<typename Item::Stored>;
    static std::string Describe() { return "list of " + Item::Describe(); }
    static bool Decode(const nlohmann::json& j, Stored& out, DecodeContext& ctx,
                       const std::string& where) {
        if (!j.is_array()) return ctx.Problem(where, codec::Wrong(j, "a list")), false;
        // Clearing before the resize makes every element start from its default and not from an
        // older value at the same index.
        out.clear();
        out.resize(j.size());  // sized first: pending references point into the elements
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i)
            ok = Item::Decode(j[i], out[i], ctx, where + "[" + std::to_string(i) + "]") && ok;
        return ok;
    }
    static void Apply(const Stored& stored, std::vector<V>& out, ApplyContext& ctx) {
        // When the stored items are the values themselves, the whole list is copied. Otherwise, as
        // with references, each item has to go through its own Apply.
        if constexpr (std::is_same_v<Stored, std::vector<V>>) {
            out = stored;
        } else {
            out.clear();
            // Sized before the items are applied, because deferred lookups keep pointers to the
            // elements and growing the vector would invalidate them.
            out.resize(stored.size());
            for (size_t i = 0; i < stored.size(); ++i) Item::Apply(stored[i], out[i], ctx);
        }
    }
    static void Collect(const Stored& stored, std::vector<ObjectPathUse>& out, int) {
        // Each item receives its own position, so the index passed in from outside is not used. In
        // a list of lists the innermost position is the one recorded.
        for (size_t i = 0; i < stored.size(); ++i)
            Item::Collect(stored[i], out, static_cast<int>(i));
    }
    static codec::Out Encode(const std::vector<V>& v, const TypeRegistry& registry) {
        codec::Out out = codec::Out::array();
        for (const V& item : v) out.push_back(Item::Encode(item, registry));
        return out;
    }
};

// Fixed arrays: at most N entries; the rest keep their defaults.
template <class V, size_t N>
struct Codec<std::array<V, N>> {
    using Item = Codec<V>;
    using Stored = std::array<typename Item::Stored, N>;
    static std::string Describe() {
        return "array of " + std::to_string(N) + " " + Item::Describe();
    }
    static bool Decode(const nlohmann::json& j, Stored& out, DecodeContext& ctx,
                       const std::string& where) {
        if (!j.is_array()) return ctx.Problem(where, codec::Wrong(j, "a list")), false;
        // Tested before anything is written, so a list that is too long leaves the array
        // untouched. Five entries for an array of four are refused, not cut off.
        if (j.size() > N) {
            ctx.Problem(where, "holds " + std::to_string(j.size()) + " entries; at most " +
                                   std::to_string(N) + " fit");
            return false;
        }
        bool ok = true;
        // Entries beyond the end of a shorter list are not touched. As with lists, a bad entry
        // does not stop the others from being read.
        for (size_t i = 0; i < j.size(); ++i)
            ok = Item::Decode(j[i], out[i], ctx, where + "[" + std::to_string(i) + "]") && ok;
        return ok;
    }
    static void Apply(const Stored& stored, std::array<V, N>& out, ApplyContext& ctx) {
        // Applies all N entries, including those the JSON did not mention, so they carry over
        // whatever the stored array holds.
        for (size_t i = 0; i < N; ++i) Item::Apply(stored[i], out[i], ctx);
    }
    static void Collect(const Stored& stored, std::vector<ObjectPathUse>& out, int) {
        for (size_t i = 0; i < N; ++i) Item::Collect(stored[i], out, static_cast<int>(i));
    }
    static codec::Out Encode(const std::array<V, N>& v, const TypeRegistry& registry) {
        codec::Out out = codec::Out::array();
        for (const V& item : v) out.push_back(Item::Encode(item, registry));
        return out;
    }
};

// A value that may be missing altogether (null or absent).
template <class V>
struct Codec<std::optional<V>> {
    using Item = Codec<V>;
    using Stored = std::optional<typename Item::Stored>;
    static std::string Describe() { return Item::Describe() + " or null"; }
    static bool Decode(const nlohmann::json& j, Stored& out, DecodeContext& ctx,
                       const std::string& where) {
        // Null is handled here, before the item's codec sees it. For an optional asset, null means
        // no value, while an empty string gives a value with an empty path.
        out.reset();
        if (j.is_null()) return true;
        // The item is created inside the optional first, so that a queued reference points at its
        // final place. If decoding then fails, the optional still holds the item and only the
        // result tells.
        out.emplace();
        return Item::Decode(j, *out, ctx, where);
    }
    static void Apply(const Stored& stored, std::optional<V>& out, ApplyContext& ctx) {
        if (!stored) return out.reset();
        // A fresh value replaces the old one, and a deferred reference inside it points into the
        // optional's own storage. The optional must not be reset or moved before those lookups
        // have run.
        out.emplace();
        Item::Apply(*stored, *out, ctx);
    }
    static void Collect(const Stored& stored, std::vector<ObjectPathUse>& out, int index) {
        // The index is handed on unchanged, so a reference in a list of optionals still records
        // its place in the list.
        if (stored) Item::Collect(*stored, out, index);
    }
    static codec::Out Encode(const std::optional<V>& v, const TypeRegistry& registry) {
        return v ? Item::Encode(*v, registry) : codec::Out();
    }
};

// Plain registered structs (pieces of records): a JSON object of their fields.
template <class S>
struct Codec<S, std::enable_if_t<std::is_class_v<S> && !codec::HasOwnCodec<S>::value &&
                                 !std::is_base_of_v<Record, S> && !std::is_base_of_v<Component, S>>>
    : PlainCodec<S> {
    static std::string Describe() { return TypeNameOf<S>(); }
    static bool Decode(const nlohmann::json& j, S& out, DecodeContext& ctx,
                       const std::string& where) {
        // The lookup happens while decoding, so a struct may be declared after the types that use
        // it, provided both are registered before content loads.
        const TypeInfo* type = ctx.Registry().Find(typeid(S));
        if (!type) return ctx.Problem(where, Describe() + " has no registered fields"), false;
        if (!j.is_object()) return ctx.Problem(where, codec::Wrong(j, "an object")), false;
        // The result is true once the JSON is an object, even if some fields had problems; those
        // are in ctx. A reference to an object inside such a struct is reported there too, because
        // its decodeInto refuses it.
        codec::DecodeStruct(*type, &out, j, ctx, where);
        return true;
    }
    static codec::Out Encode(const S& v, const TypeRegistry& registry) {
        const TypeInfo* type = registry.Find(typeid(S));
        // An unregistered struct is written as null, since without a TypeInfo there are no fields
        // to list.
        return type ? codec::WriteStruct(*type, &v, registry) : codec::Out();
    }
};

}  // namespace vb
