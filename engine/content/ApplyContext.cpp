/*
 * Turns the textual references of a template into pointers once its objects exist. While the tree
 * is built, resolutions are queued with Defer; ResolveAll then runs them in that order. A
 * resolution gets this context back, so it can look up an object by path, pick a component on it,
 * or log why neither was found.
 */
#include "engine/content/ApplyContext.h"

#include "engine/content/ProblemSink.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vb {

void ApplyContext::ResolveAll() {
    // Resolutions never add more, but index access keeps this safe if one ever does.
    for (size_t i = 0; i < _deferred.size(); ++i) _deferred[i](*this);
    // Cleared only after the loop, so a second call runs nothing twice.
    _deferred.clear();
}

// Walks the path one name at a time, the first match winning among equal names. For "A/B" the name
// slices are [0,1) and [2,3); start then becomes 4, past the size of 3, and the loop ends.
GameObject* ApplyContext::Find(const Scope& scope, const std::string& path) {
    if (scope.roots.empty()) return nullptr;
    // "." means the root itself, which is ambiguous when there are several.
    if (path == ".") return scope.multiRoot ? nullptr : scope.roots.front();
    GameObject* current = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        // Without a further slash, find gives npos and min cuts it to the path's end.
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view name(path.data() + start, end - start);
        GameObject* next = nullptr;
        // With several roots the first name picks a root; with one root it already names a child
        // of it.
        if (!current && scope.multiRoot) {
            for (GameObject* root : scope.roots)
                if (root && root->Name() == name) {
                    next = root;
                    break;
                }
        } else {
            const GameObject* from = current ? current : scope.roots.front();
            for (const auto& child : from->Children())
                if (child->Name() == name) {
                    next = child.get();
                    break;
                }
        }
        if (!next) return nullptr;
        current = next;
        start = end + 1;
    }
    return current;
}

Component* ApplyContext::FindComponent(const Scope& scope, const ObjectPath& path,
                                       const std::function<bool(Component&)>& fits) const {
    GameObject* object = Find(scope, path.object);
    if (!object) return nullptr;
    const TypeInfo* named = path.component.empty() ? nullptr : _registry.Find(path.component);
    for (const auto& c : object->Components()) {
        // The name only narrows the choice; fits still has the last word.
        if (named && !named->isInstance(*c)) continue;
        if (fits(*c)) return c.get();
    }
    return nullptr;
}

void ApplyContext::Problem(const Location& where, const std::string& what) const {
    std::string field;
    if (where.owner) {
        std::string objectPath = where.owner->Name();
        // Parents are put in front, so a Handle under Door reads "Door/Handle", and the full field
        // may become "Door/Handle.Light.color".
        for (GameObject* p = where.owner->Parent(); p; p = p->Parent())
            objectPath = p->Name() + "/" + objectPath;
        field = objectPath;
    }
    if (where.component) field += (field.empty() ? "" : ".") + *where.component;
    if (where.field) field += (field.empty() ? "" : ".") + *where.field;
    Log::Line(ProblemLine(where.file ? *where.file : std::string("template"), field, what));
}

}  // namespace vb
