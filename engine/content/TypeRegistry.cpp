/*
 * Holds the type, enum and rule tables that content code looks up by name or by C++ type. Types
 * are owned by the name table, and the type table points into it, so Add has to update both
 * together. Failed lookups give null.
 */
#include "engine/content/TypeRegistry.h"

#include <algorithm>

namespace vb {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

// Looks only at this type's own list of bases and does not climb further, so an ancestor counts
// only if it is listed there.
bool TypeInfo::IsA(std::string_view typeName) const {
    return name == typeName || std::find(bases.begin(), bases.end(), typeName) != bases.end();
}

// Returns a pointer so that a member with value 0 differs from an unknown name.
const int* EnumInfo::ValueOf(std::string_view member) const {
    for (const auto& [n, v] : members)
        if (n == member) return &v;
    return nullptr;
}

const std::string* EnumInfo::NameOf(int value) const {
    // If two members share a value, the first one listed gives the name.
    for (const auto& [n, v] : members)
        if (v == value) return &n;
    return nullptr;
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    auto it = _byName.find(info.name);
    if (it != _byName.end()) {
        // Adding a known name overwrites the entry in place, so pointers to it stay valid. The old
        // type key goes first, as the new info may carry another type.
        _byType.erase(it->second->type);
        *it->second = std::move(info);
    } else {
        // Copied beforehand, because info is moved from in the same call that needs the key.
        std::string key = info.name;
        it = _byName.emplace(std::move(key), std::make_unique<TypeInfo>(std::move(info))).first;
    }
    _byType[it->second->type] = it->second.get();
    return *it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

TypeInfo* TypeRegistry::FindMutable(std::type_index type) {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = _enums.find(type);
    return it == _enums.end() ? nullptr : &it->second;
}

void TypeRegistry::AddRecordRule(std::string name, RecordRule rule) {
    // A rule added under a used name replaces the old one and moves to the end.
    std::erase_if(_recordRules, [&](const auto& r) { return r.first == name; });
    _recordRules.emplace_back(std::move(name), std::move(rule));
}

void TypeRegistry::AddTemplateRule(std::string name, TemplateRule rule) {
    std::erase_if(_templateRules, [&](const auto& r) { return r.first == name; });
    _templateRules.emplace_back(std::move(name), std::move(rule));
}

}  // namespace vb
