/*
 * Builds live object trees from parsed template nodes and answers questions about the authored
 * data without building anything. The instantiate calls set up a context and a scope, then Build
 * creates objects depth first, handing over to BuildNested wherever a node refers to another
 * template. References are resolved after the building is done, and the top objects are activated
 * last. The static lookups see through nested templates by way of Expanded.
 */
#include "engine/content/Template.h"

#include <algorithm>
#include <functional>

#include "engine/content/ApplyContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vb {

namespace {
// Nested templates are cut from cycles when loaded; this only bounds a broken tree.
constexpr int MAX_NESTING = 32;

// Follows first roots down the nesting chain until a node has no nested template, or its template
// has no roots.
const TemplateNode& Expanded(const TemplateNode& node) {
    const TemplateNode* n = &node;
    for (int depth = 0; n->nested && !n->nested->Roots().empty() && depth < MAX_NESTING; ++depth)
        n = &n->nested->Roots().front();
    return *n;
}

bool EffectiveActive(const TemplateNode& node) {
    return node.nested && !node.hasActive ? Expanded(node).active : node.active;
}
}  // namespace

const std::string& Template::NameOf(const TemplateNode& node) {
    return node.nested && !node.hasName ? Expanded(node).name : node.name;
}

std::vector<std::string> Template::AssetPaths(std::string_view kind) const {
    std::vector<std::string> paths;
    // Visited templates are remembered by address, so one nested twice is scanned once and a cycle
    // ends.
    std::vector<const Template*> seen;
    std::function<void(const Template&)> visit;
    std::function<void(const TemplateNode&)> visitNode = [&](const TemplateNode& node) {
        if (node.nested) visit(*node.nested);
        for (const TemplateNode& child : node.children) visitNode(child);
    };
    visit = [&](const Template& t) {
        if (std::find(seen.begin(), seen.end(), &t) != seen.end()) return;
        seen.push_back(&t);
        for (const auto& [assetKind, path] : t._assets)
            if (assetKind == kind && std::find(paths.begin(), paths.end(), path) == paths.end())
                paths.push_back(path);
        // A template's own assets are added before its nodes are walked, which puts nested
        // templates' paths after them.
        for (const TemplateNode& root : t._roots) visitNode(root);
    };
    visit(*this);
    return paths;
}

const std::vector<TemplateNode>& Template::ChildrenOf(const TemplateNode& node) {
    return Expanded(node).children;
}

const std::vector<ComponentData>& Template::ComponentsOf(const TemplateNode& node) {
    return Expanded(node).components;
}

const TemplateNode* Template::FindNode(const std::vector<TemplateNode>& roots, bool multiRoot,
                                       std::string_view path) {
    if (roots.empty()) return nullptr;
    if (path == ".") return multiRoot ? nullptr : &roots.front();
    // In a single-root template the path starts below the root, so the root's name is not part of
    // it; with several roots the first segment picks one of them.
    const std::vector<TemplateNode>* level = multiRoot ? &roots : &ChildrenOf(roots.front());
    const TemplateNode* found = nullptr;
    size_t start = 0;
    // For "Slots/Hair" the first pass takes characters 0 to 4 and moves start to 6; the second
    // finds no slash, takes "Hair", and sets start to 11, past the size of 10, which ends the
    // loop.
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view name = path.substr(start, end - start);
        found = nullptr;
        // Among siblings with the same name the first one wins.
        for (const TemplateNode& n : *level)
            if (NameOf(n) == name) {
                found = &n;
                break;
            }
        if (!found) return nullptr;
        level = &ChildrenOf(*found);
        start = end + 1;
    }
    return found;
}

const ComponentData* Template::RootComponent(std::string_view typeName) const {
    if (_roots.empty()) return nullptr;
    for (const ComponentData& c : ComponentsOf(_roots.front()))
        if (c.type->IsA(typeName)) return &c;
    return nullptr;
}

// Builds the nested template's root, then lays this node's overrides on top. The first root is
// there to take because the parser refuses to nest scenes, and a successful parse of a non-scene
// file makes one root.
GameObject& Template::BuildNested(const TemplateNode& node, Transform* parent, ApplyContext& ctx,
                                  bool top) const {
    const Template& inner = *node.nested;
    auto previous = ctx.CurrentScope();
    auto scope = std::make_shared<ApplyContext::Scope>();
    // The nested template gets its own scope, so its root is not recorded among the outer
    // template's; the outer scope returns before any sibling is built.
    ctx.SetScope(scope);
    GameObject& object = inner.Build(inner._roots.front(), parent, ctx, top);
    // Still empty when the inner root is itself a nested template, since that deeper call recorded
    // the object in a scope of its own.
    if (scope->roots.empty()) scope->roots.push_back(&object);
    ctx.SetScope(previous);
    if (node.hasName) object.SetName(node.name);
    Transform& t = object.GetTransform();
    // Only flagged parts are written: an unset position holds the node's initial value and would
    // wipe out the placement the nested template authored.
    if (node.hasPosition) t.SetLocalPosition(node.position);
    if (node.hasRotation) t.SetLocalEulerAngles(node.rotation);
    if (node.hasScale) t.SetLocalScale(node.scale);
    if (!top) object.SetActive(EffectiveActive(node));
    return object;
}

GameObject& Template::Build(const TemplateNode& node, Transform* parent, ApplyContext& ctx,
                            bool top) const {
    if (node.nested) return BuildNested(node, parent, ctx, top);
    GameObject& object = GameObject::Create(node.name, parent);
    // The top object stays inactive until everything below it is set and resolved.
    if (top) object.SetActive(false);
    // The first object built in a scope becomes its root, and children find the list already
    // filled. With several roots InstantiateAll does the recording instead.
    ApplyContext::Scope& scope = *ctx.CurrentScope();
    if (scope.roots.empty() && !scope.multiRoot) scope.roots.push_back(&object);
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    Transform& t = object.GetTransform();
    t.SetLocalPosition(node.position);
    t.SetLocalEulerAngles(node.rotation);
    t.SetLocalScale(node.scale);
    for (const ComponentData& data : node.components) {
        // The typed pointer is what the field setters write through; the other one serves the
        // enabled switch.
        auto [component, typed] = data.type->addComponent(object);
        if (!data.enabled) component->SetEnabled(false);
        for (const ComponentData::Value& v : data.values) {
            ctx.SetHere({&_file, &data.type->name, &v.field->name, &object});
            v.field->apply(typed, v.stored.get(), ctx);
        }
    }
    for (const TemplateNode& child : node.children) Build(child, &t, ctx, false);
    // Comes after the components and children, so the object's subtree is complete when its own
    // active state is applied.
    if (!top) object.SetActive(node.active);
    return object;
}

GameObject* Template::InstantiateRoot(Transform* parent, const Vector3* position,
                                      const Vector3* eulerAngles) const {
    if (_scene || _roots.empty()) return nullptr;
    ApplyContext ctx(*_registry);
    auto scope = std::make_shared<ApplyContext::Scope>();
    ctx.SetScope(scope);
    GameObject& root = Build(_roots.front(), parent, ctx, true);
    if (scope->roots.empty()) scope->roots.push_back(&root);
    // A null position or rotation keeps the authored local placement; given ones are in world
    // space and replace it after the build.
    if (position) root.GetTransform().SetPosition(*position);
    if (eulerAngles) root.GetTransform().SetEulerAngles(*eulerAngles);
    // Waits for the whole tree, because a reference may name an object that is built later than
    // the one holding it.
    ctx.ResolveAll();
    // Activation can run code that destroys the root, so the result is read back through the Ref
    // and may be null.
    Ref<GameObject> alive(root);
    root.SetActive(EffectiveActive(_roots.front()));
    return alive.Get();
}

GameObject* Template::Instantiate(Vector3 position, Vector3 eulerAngles, Transform* parent) const {
    return InstantiateRoot(parent, &position, &eulerAngles);
}

GameObject* Template::Instantiate(Transform* parent) const {
    return InstantiateRoot(parent, nullptr, nullptr);
}

std::vector<GameObject*> Template::InstantiateAll() const {
    ApplyContext ctx(*_registry);
    auto scope = std::make_shared<ApplyContext::Scope>();
    scope->multiRoot = true;
    ctx.SetScope(scope);
    std::vector<Ref<GameObject>> roots;
    // All roots are built inactive before anything is resolved, so one root may refer to another
    // further down the list.
    for (const TemplateNode& node : _roots) {
        GameObject& root = Build(node, nullptr, ctx, true);
        scope->roots.push_back(&root);
        roots.emplace_back(root);
    }
    ctx.ResolveAll();
    std::vector<GameObject*> built;
    for (size_t i = 0; i < roots.size(); ++i) {
        // Activating an earlier root may have destroyed this one, and its own activation may do so
        // too, hence the check on both sides. The index fits _roots because each node added one
        // entry.
        if (!roots[i]) continue;
        roots[i]->SetActive(EffectiveActive(_roots[i]));
        if (roots[i]) built.push_back(roots[i].Get());
    }
    return built;
}

}  // namespace vb
