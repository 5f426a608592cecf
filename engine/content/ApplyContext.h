#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ObjectPath.h"
#include "engine/core/Ref.h"

namespace vb {

class Component;
class GameObject;
class TypeRegistry;

// The state of one template instantiation: which objects references are relative to, and the
// references still to resolve once the whole tree exists. Owned by Template::Instantiate for
// the length of the call.
class ApplyContext {
public:
    // The objects a reference path starts from: the template root, or every root of a scene.
    struct Scope {
        std::vector<GameObject*> roots;
        bool multiRoot = false;
    };
    // Where a value is being set, for messages; the pointers outlive the instantiation.
    struct Location {
        const std::string* file = nullptr;
        const std::string* component = nullptr;
        const std::string* field = nullptr;
        GameObject* owner = nullptr;
    };
    using Resolution = std::function<void(ApplyContext& context)>;

    explicit ApplyContext(const TypeRegistry& registry) : _registry(registry) {}

    const TypeRegistry& Registry() const { return _registry; }
    void Defer(Resolution resolution) { _deferred.push_back(std::move(resolution)); }
    void ResolveAll();

    // The scope being built; its roots are filled in as they are created.
    const std::shared_ptr<Scope>& CurrentScope() const { return _scope; }
    void SetScope(std::shared_ptr<Scope> scope) { _scope = std::move(scope); }
    const Location& Here() const { return _here; }
    void SetHere(Location here) { _here = here; }

    // The object at `path` from the scope, or null.
    static GameObject* Find(const Scope& scope, const std::string& path);
    // The component named by `path` on its object that `fits` accepts, or null.
    Component* FindComponent(const Scope& scope, const ObjectPath& path,
                             const std::function<bool(Component&)>& fits) const;
    // Logs a dangling or mismatched reference as "file:Object/Path.Component.field: what".
    void Problem(const Location& where, const std::string& what) const;

private:
    const TypeRegistry& _registry;
    std::shared_ptr<Scope> _scope;
    Location _here;
    std::vector<Resolution> _deferred;
};

}  // namespace vb
