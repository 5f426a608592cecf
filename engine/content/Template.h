#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace vb {

class ApplyContext;
class GameObject;
class Template;
class Transform;

// The authored values of one component in a template: its type and the fields content set.
struct ComponentData {
    struct Value {
        const FieldInfo* field;
        std::shared_ptr<void> stored;
    };
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<Value> values;

    // The authored value of a field, or null when content leaves it at its default. Only for
    // fields stored as themselves (not object references) of exactly the type V.
    template <class V>
    const V* Get(std::string_view fieldName) const {
        for (const Value& v : values)
            if (v.field->name == fieldName)
                return v.field->storedIsValue && v.field->valueType == typeid(V)
                           ? static_cast<const V*>(v.stored.get())
                           : nullptr;
        return nullptr;
    }
};

// One object of a template as authored, or a nested template with its overrides.
struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position;
    Vector3 rotation;  // Euler degrees
    Vector3 scale = Vector3::One();
    std::vector<ComponentData> components;
    std::vector<TemplateNode> children;

    // A nested template ("template": path); the values above then hold only the overrides.
    std::string nestedPath;
    std::shared_ptr<const Template> nested;
    bool hasName = false, hasActive = false, hasPosition = false, hasRotation = false,
         hasScale = false;
};

// An object tree loaded from content (a prefab, or a scene with several roots): instantiated
// whole, inactive while it is built, so creation hooks see every field already set. Loaded
// once and shared read-only through std::shared_ptr<const Template>.
class Template {
public:
    const std::string& ResourcePath() const { return _resourcePath; }
    const std::string& AssetName() const { return _assetName; }
    const std::vector<TemplateNode>& Roots() const { return _roots; }
    bool IsScene() const { return _scene; }

    // A copy at a world position and rotation (Euler degrees), under `parent` when given.
    // Null only for a scene file, which has no single root.
    GameObject* Instantiate(Vector3 position, Vector3 eulerAngles,
                            Transform* parent = nullptr) const;
    // A copy at its authored local placement under `parent` (or at the scene root).
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // Every root, at scene level in the active scene (scenes).
    std::vector<GameObject*> InstantiateAll() const;

    // The resource paths of the assets of one kind ("sprite") that the template and the
    // templates nested in it name, each once: the file's own first, then the nested ones'.
    [[nodiscard]] std::vector<std::string> AssetPaths(std::string_view kind) const;

    // The authored data of the first root component that is (or derives from) `typeName`.
    [[nodiscard]] const ComponentData* RootComponent(std::string_view typeName) const;

    // What a node looks like once nested templates are expanded.
    static const std::string& NameOf(const TemplateNode& node);
    static const std::vector<TemplateNode>& ChildrenOf(const TemplateNode& node);
    static const std::vector<ComponentData>& ComponentsOf(const TemplateNode& node);
    // The node at `path` ("." for the first root) among `roots`, looking into nested templates.
    static const TemplateNode* FindNode(const std::vector<TemplateNode>& roots, bool multiRoot,
                                        std::string_view path);

private:
    friend class TemplateParser;
    friend class ContentLoader;

    GameObject& Build(const TemplateNode& node, Transform* parent, ApplyContext& ctx,
                      bool top) const;
    GameObject& BuildNested(const TemplateNode& node, Transform* parent, ApplyContext& ctx,
                            bool top) const;
    GameObject* InstantiateRoot(Transform* parent, const Vector3* position,
                                const Vector3* eulerAngles) const;

    std::string _resourcePath;
    std::string _assetName;
    std::string _file;
    std::vector<TemplateNode> _roots;
    // Every asset the file names: kind, then resource path.
    std::vector<std::pair<std::string, std::string>> _assets;
    bool _scene = false;
    const TypeRegistry* _registry = nullptr;
};

}  // namespace vb
