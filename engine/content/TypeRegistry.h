#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace vb {

class ApplyContext;
class Component;
class DecodeContext;
class GameObject;
class Record;
class Template;
class TypeRegistry;
struct ObjectPath;

// An object reference found in a stored value, for the static check of a template.
struct ObjectPathUse {
    const ObjectPath* path;
    std::type_index required;  // typeid(GameObject) or the component type of the field
    int index;                 // position in a list, -1 for a single value
};

// One serialized field of a type: its name as content writes it, and the functions, generated
// from a pointer to member, that read, set and inspect it.
struct FieldInfo {
    std::string name;
    std::string typeText;       // "list of ItemWearableSO", for messages
    std::type_index valueType;  // the member's C++ type
    bool storedIsValue = true;  // false when the stored form holds object paths
    // JSON to a stored value owned by a template (null when the value is wrong).
    std::function<std::shared_ptr<void>(const nlohmann::json&, DecodeContext&, const std::string&)>
        decode;
    // Stored value onto a live object.
    std::function<void(void* object, const void* stored, ApplyContext&)> apply;
    // JSON straight into an object (records, plain structs).
    std::function<void(void* object, const nlohmann::json&, DecodeContext&, const std::string&)>
        decodeInto;
    // Lists the object references in a stored value.
    std::function<void(const void* stored, std::vector<ObjectPathUse>&)> collectPaths;
    // The member's value as JSON (fields on members only; setter properties have none).
    std::function<void(const void* object, const TypeRegistry&, nlohmann::ordered_json& out)>
        encode;
};

enum class TypeCategory { COMPONENT, RECORD, STRUCT };

// A serializable type: its name, what it is, its registered bases and its fields.
struct TypeInfo {
    std::string name;
    TypeCategory category = TypeCategory::STRUCT;
    std::type_index type = typeid(void);
    std::vector<std::string> bases;  // registered base types, nearest first
    std::vector<FieldInfo> fields;
    // Components: adds one to an object; answers it as a Component and as the declared type.
    std::function<std::pair<Component*, void*>(GameObject&)> addComponent;
    std::function<std::pair<std::shared_ptr<Record>, void*>()> makeRecord;  // records
    std::function<const void*(const Record&)> recordObject;  // records: the declared type's view
    std::function<bool(Component&)> isInstance;              // components

    [[nodiscard]] const FieldInfo* FindField(std::string_view fieldName) const;
    // True for the type itself and each registered base.
    [[nodiscard]] bool IsA(std::string_view typeName) const;
};

// The member names of an enumeration, read and written by name (or number).
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> members;

    [[nodiscard]] const int* ValueOf(std::string_view member) const;
    [[nodiscard]] const std::string* NameOf(int value) const;
};

// Reports a content-rule problem on a field of the file being checked.
using RuleReport = std::function<void(const std::string& field, const std::string& what)>;

// Every serializable type and enumeration, by name and by C++ type, and the content rules the
// game adds. The game fills the global one at start; tests may build their own.
class TypeRegistry {
public:
    using RecordRule = std::function<void(const Record&, const RuleReport&)>;
    using TemplateRule = std::function<void(const Template&, const RuleReport&)>;

    static TypeRegistry& Global();

    // Adds a type, or replaces the one of the same name.
    TypeInfo& Add(TypeInfo info);
    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
    TypeInfo* FindMutable(std::type_index type);

    template <class E>
    void Enum(std::string name, std::initializer_list<std::pair<const char*, E>> members) {
        EnumInfo info{std::move(name), {}};
        for (const auto& [member, value] : members)
            info.members.emplace_back(member, static_cast<int>(value));
        _enums[std::type_index(typeid(E))] = std::move(info);
    }
    [[nodiscard]] const EnumInfo* FindEnum(std::type_index type) const;

    void AddRecordRule(std::string name, RecordRule rule);
    void AddTemplateRule(std::string name, TemplateRule rule);
    const std::vector<std::pair<std::string, RecordRule>>& RecordRules() const {
        return _recordRules;
    }
    const std::vector<std::pair<std::string, TemplateRule>>& TemplateRules() const {
        return _templateRules;
    }

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> _byName;
    std::map<std::type_index, TypeInfo*> _byType;
    std::map<std::type_index, EnumInfo> _enums;
    std::vector<std::pair<std::string, RecordRule>> _recordRules;
    std::vector<std::pair<std::string, TemplateRule>> _templateRules;
};

}  // namespace vb
