#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/content/FieldCodec.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace vb {

// Declares a serializable type and its fields, once, for loading, instantiating and checking:
//   Fields<StepData>("StepData").Field("_stepCatalog", &StepData::_stepCatalog)...
// The field kind follows from the member's type. Components, records (derived from Record) and
// plain structs are told apart by their base. Writes into a TypeRegistry (the global one unless
// given); the builder itself is a short-lived helper.
template <class T>
class Fields {
public:
    using Type = T;
    explicit Fields(std::string name, TypeRegistry& registry = TypeRegistry::Global())
        : _registry(registry) {
        // Declaring a type again changes nothing: loaded templates keep pointing at its fields.
        if (const TypeInfo* known = _registry.Find(name); known && known->type == typeid(T)) return;
        TypeInfo info;
        info.name = std::move(name);
        info.type = typeid(T);
        if constexpr (std::is_base_of_v<Component, T>) {
            info.category = TypeCategory::COMPONENT;
            info.addComponent = [](GameObject& object) -> std::pair<Component*, void*> {
                T& added = object.AddComponent<T>();
                return {&added, &added};
            };
            info.isInstance = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
        } else if constexpr (std::is_base_of_v<Record, T>) {
            info.category = TypeCategory::RECORD;
            info.makeRecord = []() -> std::pair<std::shared_ptr<Record>, void*> {
                auto record = std::make_shared<T>();
                T* raw = record.get();
                return {std::move(record), raw};
            };
            info.recordObject = [](const Record& record) -> const void* {
                return static_cast<const T*>(&record);
            };
        } else {
            static_assert(std::is_default_constructible_v<T>, "a plain struct needs a default");
            info.category = TypeCategory::STRUCT;
        }
        _info = &_registry.Add(std::move(info));
    }

    // Adds the fields and base names of an already registered base type.
    template <class Base>
    Fields& Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        if (!_info) return *this;
        const TypeInfo* base = _registry.Find(typeid(Base));
        if (!base) return *this;
        _info->bases.push_back(base->name);
        for (const std::string& b : base->bases) _info->bases.push_back(b);
        for (const FieldInfo& f : base->fields) {
            FieldInfo copy = f;
            copy.apply = [apply = f.apply](void* o, const void* stored, ApplyContext& ctx) {
                apply(static_cast<Base*>(static_cast<T*>(o)), stored, ctx);
            };
            copy.decodeInto = [decodeInto = f.decodeInto](void* o, const nlohmann::json& j,
                                                          DecodeContext& ctx,
                                                          const std::string& where) {
                decodeInto(static_cast<Base*>(static_cast<T*>(o)), j, ctx, where);
            };
            if (f.encode)
                copy.encode = [encode = f.encode](const void* o, const TypeRegistry& r,
                                                  nlohmann::ordered_json& out) {
                    encode(static_cast<const Base*>(static_cast<const T*>(o)), r, out);
                };
            _info->fields.push_back(std::move(copy));
        }
        return *this;
    }

    template <class V, class C>
    Fields& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base");
        if (!_info) return *this;
        using Item = Codec<V>;
        using Stored = typename Item::Stored;
        FieldInfo field = Describe<V>(std::move(name));
        field.apply = [member](void* o, const void* stored, ApplyContext& ctx) {
            Item::Apply(*static_cast<const Stored*>(stored), static_cast<T*>(o)->*member, ctx);
        };
        field.decodeInto = [member](void* o, const nlohmann::json& j, DecodeContext& ctx,
                                    const std::string& where) {
            if constexpr (std::is_same_v<Stored, V>) {
                Item::Decode(j, static_cast<T*>(o)->*member, ctx, where);
            } else {
                static_cast<void>(member);  // only the branch above writes through it
                ctx.Problem(where, "object and component references only work inside templates");
            }
        };
        field.encode = [member](const void* o, const TypeRegistry& r, nlohmann::ordered_json& out) {
            out = Item::Encode(static_cast<const T*>(o)->*member, r);
        };
        _info->fields.push_back(std::move(field));
        return *this;
    }

    // A field applied through a setter rather than written into a member: for components that
    // keep their state private and react when it changes.
    template <class V>
    Fields& Property(std::string name, std::function<void(T&, const V&)> setter) {
        if (!_info) return *this;
        using Item = Codec<V>;
        using Stored = typename Item::Stored;
        FieldInfo field = Describe<V>(std::move(name));
        field.apply = [setter](void* o, const void* stored, ApplyContext& ctx) {
            if constexpr (std::is_same_v<Stored, V>) {
                V value{};
                Item::Apply(*static_cast<const Stored*>(stored), value, ctx);
                setter(*static_cast<T*>(o), value);
            } else {
                // References resolve once the whole tree exists: the value waits on the heap
                // and the setter runs after them.
                auto value = std::make_shared<V>();
                Item::Apply(*static_cast<const Stored*>(stored), *value, ctx);
                T* target = static_cast<T*>(o);
                ctx.Defer([setter, value, target](ApplyContext&) { setter(*target, *value); });
            }
        };
        field.decodeInto = [setter](void* o, const nlohmann::json& j, DecodeContext& ctx,
                                    const std::string& where) {
            if constexpr (std::is_same_v<Stored, V>) {
                V value{};
                if (Item::Decode(j, value, ctx, where)) setter(*static_cast<T*>(o), value);
            } else {
                static_cast<void>(setter);  // only the branch above writes through it
                ctx.Problem(where, "object and component references only work inside templates");
            }
        };
        _info->fields.push_back(std::move(field));
        return *this;
    }

private:
    // What every field of a value type shares: its description, decoding and reference paths.
    template <class V>
    static FieldInfo Describe(std::string name) {
        using Item = Codec<V>;
        using Stored = typename Item::Stored;
        FieldInfo field{std::move(name),
                        Item::Describe(),
                        typeid(V),
                        std::is_same_v<Stored, V>,
                        {},
                        {},
                        {},
                        {},
                        {}};
        field.decode = [](const nlohmann::json& j, DecodeContext& ctx,
                          const std::string& where) -> std::shared_ptr<void> {
            auto stored = std::make_shared<Stored>();
            if (!Item::Decode(j, *stored, ctx, where)) return nullptr;
            return stored;
        };
        field.collectPaths = [](const void* stored, std::vector<ObjectPathUse>& out) {
            Item::Collect(*static_cast<const Stored*>(stored), out, -1);
        };
        return field;
    }

    TypeRegistry& _registry;
    TypeInfo* _info = nullptr;  // null when the type was declared before
};

// Declares T with the fields its own static DeclareFields(Fields<T>&) lists (a class lists its
// private members itself).
template <class T>
void DeclareType(TypeRegistry& registry, const char* name) {
    Fields<T> fields(name, registry);
    T::DeclareFields(fields);
}

}  // namespace vb
