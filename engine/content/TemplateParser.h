#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vb {

class DecodeContext;
class Template;
struct TemplateNode;

// Reads a template or scene file into a Template: objects, transforms, components with their
// field values, children and nested templates. References by resource path are queued on the
// context for the loader to resolve. Stateless.
class TemplateParser {
public:
    // A single object tree, or a scene ({"objects": [...]}). False when the file is unusable.
    static bool Parse(const nlohmann::json& j, Template& out, DecodeContext& ctx);

private:
    static void ParseNode(const nlohmann::json& j, TemplateNode& node, DecodeContext& ctx,
                          const std::string& objectPath);
    static void ParseNested(const nlohmann::json& j, TemplateNode& node, DecodeContext& ctx,
                            const std::string& objectPath);
    static void ParseTransform(const nlohmann::json& j, TemplateNode& node, DecodeContext& ctx,
                               const std::string& objectPath);
    static void ParseComponents(const nlohmann::json& j, TemplateNode& node, DecodeContext& ctx,
                                const std::string& objectPath);
};

}  // namespace vb
