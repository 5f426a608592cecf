/*
 * Walks the JSON of a template or scene and fills the Template's nodes in place. Parse tells the
 * two shapes apart, ParseNode recurses through children, and a node with a "template" key goes to
 * ParseNested, which keeps only overrides. Bad input is reported on the context with a path to the
 * spot, and parsing carries on with the rest, so one run can list many problems. Nested templates
 * are filled in later through queued callbacks that hold node addresses, so nodes must not move
 * after they are parsed.
 */
#include "engine/content/TemplateParser.h"

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodec.h"
#include "engine/content/Template.h"

namespace vb {

using nlohmann::json;

namespace {
// "Slots" and "Hair" give "Slots/Hair"; with no parent the name stands alone.
std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}
}  // namespace

bool TemplateParser::Parse(const json& j, Template& out, DecodeContext& ctx) {
    // Set before any field is decoded, since the decoders receive this same context.
    ctx.allowObjectRefs = true;
    if (!j.is_object()) {
        ctx.Problem("", codec::Wrong(j, "an object tree or a scene"));
        return false;
    }
    // The presence of "objects" alone makes the file a scene, even if its value then turns out not
    // to be a list.
    if (j.contains("objects")) {
        out._scene = true;
        for (const auto& [key, value] : j.items())
            if (key != "objects") ctx.Problem(key, "unknown key of a scene");
        const json& objects = j["objects"];
        if (!objects.is_array()) {
            ctx.Problem("objects", codec::Wrong(objects, "a list of objects"));
            return false;
        }
        out._roots.resize(objects.size());  // sized first: queued references point into nodes
        for (size_t i = 0; i < objects.size(); ++i) ParseNode(objects[i], out._roots[i], ctx, "");
        return true;
    }
    out._roots.resize(1);
    ParseNode(j, out._roots.front(), ctx, "");
    return true;
}

void TemplateParser::ParseNode(const json& j, TemplateNode& node, DecodeContext& ctx,
                               const std::string& parentPath) {
    // A broken entry keeps its place in the list under a placeholder name, so its siblings are
    // still parsed.
    if (!j.is_object()) {
        ctx.Problem(parentPath, codec::Wrong(j, "an object"));
        node.name = "(broken)";
        return;
    }
    // Checked first, because a nested node accepts a smaller set of keys and reads its own name.
    if (j.contains("template")) return ParseNested(j, node, ctx, parentPath);
    node.name = "GameObject";
    if (j.contains("name"))
        Codec<std::string>::Decode(j["name"], node.name, ctx, Join(parentPath, "name"));
    // The name is read ahead of the other keys because every message below uses it: a bad layer on
    // "Hair" under "Head" is reported at "Head/Hair.layer".
    std::string path = Join(parentPath, node.name);
    for (const auto& [key, value] : j.items()) {
        if (key == "name") continue;
        if (key == "tag") {
            Codec<std::string>::Decode(value, node.tag, ctx, path + ".tag");
        } else if (key == "layer") {
            Codec<int>::Decode(value, node.layer, ctx, path + ".layer");
        } else if (key == "active") {
            Codec<bool>::Decode(value, node.active, ctx, path + ".active");
        } else if (key == "transform") {
            ParseTransform(value, node, ctx, path);
        } else if (key == "components") {
            ParseComponents(value, node, ctx, path);
        } else if (key == "children") {
            if (!value.is_array()) {
                ctx.Problem(path + ".children", codec::Wrong(value, "a list of objects"));
                continue;
            }
            // Sized in one go: growing the list child by child would move nodes whose addresses
            // are already held by queued callbacks.
            node.children.resize(value.size());
            for (size_t i = 0; i < value.size(); ++i)
                ParseNode(value[i], node.children[i], ctx, path);
        } else {
            ctx.Problem(path + "." + key, "unknown key of an object");
        }
    }
}

void TemplateParser::ParseNested(const json& j, TemplateNode& node, DecodeContext& ctx,
                                 const std::string& parentPath) {
    // This early look at the name serves only the messages; the override itself is decoded in the
    // loop below.
    std::string shownName = j.contains("name") && j["name"].is_string()
                                ? j["name"].get<std::string>()
                                : std::string("(nested)");
    std::string path = Join(parentPath, shownName);
    // Without a usable template path the overrides are not read, and nothing is queued.
    if (!codec::ReadPath(j["template"], node.nestedPath, ctx, path + ".template")) return;
    if (node.nestedPath.empty()) {
        ctx.Problem(path + ".template", "names no template");
        return;
    }
    TemplateNode* target = &node;
    // Runs once the path has been resolved. A returned text is the problem; an empty one means the
    // template was accepted and is now shared by this node.
    ctx.Queue(DecodeContext::RefKind::TEMPLATE, {}, node.nestedPath, path + ".template",
              [target](const ResolvedRef& r) {
                  if (r.tmpl->IsScene()) return std::string("a scene cannot be nested");
                  target->nested = r.tmpl;
                  return std::string();
              });
    for (const auto& [key, value] : j.items()) {
        if (key == "template") continue;
        if (key == "name") {
            // The flag follows the decoder's result, so an override that fails to decode does not
            // count and the nested template's own value stays.
            node.hasName = Codec<std::string>::Decode(value, node.name, ctx, path + ".name");
        } else if (key == "active") {
            node.hasActive = Codec<bool>::Decode(value, node.active, ctx, path + ".active");
        } else if (key == "transform") {
            ParseTransform(value, node, ctx, path);
        } else {
            ctx.Problem(path + "." + key,
                        "a nested template overrides only name, active and transform");
        }
    }
}

// Serves plain and nested nodes alike. The flags it sets matter only for nested ones, where they
// tell an override from a value left alone.
void TemplateParser::ParseTransform(const json& j, TemplateNode& node, DecodeContext& ctx,
                                    const std::string& path) {
    if (!j.is_object()) {
        ctx.Problem(path + ".transform", codec::Wrong(j, "{position, rotation, scale}"));
        return;
    }
    for (const auto& [key, value] : j.items()) {
        std::string at = path + ".transform." + key;
        if (key == "position")
            node.hasPosition = Codec<Vector3>::Decode(value, node.position, ctx, at);
        else if (key == "rotation")
            node.hasRotation = Codec<Vector3>::Decode(value, node.rotation, ctx, at);
        else if (key == "scale")
            node.hasScale = Codec<Vector3>::Decode(value, node.scale, ctx, at);
        else
            ctx.Problem(at, "unknown key of a transform");
    }
}

void TemplateParser::ParseComponents(const json& j, TemplateNode& node, DecodeContext& ctx,
                                     const std::string& path) {
    if (!j.is_array()) {
        ctx.Problem(path + ".components", codec::Wrong(j, "a list of components"));
        return;
    }
    // Reserved rather than resized, because entries that fail the checks below are left out.
    node.components.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const json& c = j[i];
        // The index is the position in the file, so skipped entries do not shift it: the third
        // entry on "Head" is "Head.components[2]". Once the type is known, messages use its name
        // instead.
        std::string at = path + ".components[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ctx.Problem(at, codec::Wrong(c, "{\"type\": ..., \"fields\": {...}}"));
            continue;
        }
        std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = ctx.Registry().Find(typeName);
        // The registry holds other categories too, so a name that is found may still not be a
        // component.
        if (!type || type->category != TypeCategory::COMPONENT) {
            ctx.Problem(at, "unknown component type \"" + typeName + "\"");
            continue;
        }
        ComponentData data;
        data.type = type;
        std::string prefix = path + "." + typeName;
        for (const auto& [key, value] : c.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                Codec<bool>::Decode(value, data.enabled, ctx, prefix + ".enabled");
            } else if (key == "fields") {
                if (!value.is_object()) {
                    ctx.Problem(prefix + ".fields", codec::Wrong(value, "an object of fields"));
                    continue;
                }
                data.values.reserve(value.size());
                // This json type keeps its keys sorted, so values are stored, and later applied,
                // in alphabetical order of field name, not in file order.
                for (const auto& [fieldName, fieldValue] : value.items()) {
                    std::string fieldAt = prefix + "." + fieldName;
                    const FieldInfo* field = type->FindField(fieldName);
                    if (!field) {
                        ctx.Problem(fieldAt, "unknown field of " + typeName);
                        continue;
                    }
                    // A null result drops just this value, leaving the field at its default while
                    // the component is kept.
                    if (auto stored = field->decode(fieldValue, ctx, fieldAt))
                        data.values.push_back({field, std::move(stored)});
                }
            } else {
                ctx.Problem(prefix + "." + key, "unknown key of a component");
            }
        }
        node.components.push_back(std::move(data));
    }
}

}  // namespace vb
