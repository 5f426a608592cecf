/*
 * Gathers problem lines by loading content through a ContentLoader whose sink appends to a list,
 * then running the registered rules over what was loaded. A whole-tree run walks the folders into
 * sorted resource paths, preloads them, and applies the record rules and then the template rules.
 * A single-record run hands its text to the loader ahead of the load, so nothing has to be on disk
 * under that path. Each run builds its own loader, so no cache carries over.
 */
#include "engine/content/ContentCheck.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/content/ContentLoader.h"
#include "engine/content/Record.h"
#include "engine/content/Template.h"
#include "engine/files/NaturalOrder.h"

namespace vb {

namespace fs = std::filesystem;

namespace {
// Top-level folders of art, sound and settings: their JSON files are sprite assets, art
// manifests and service settings, read by their own modules, not records or templates.
bool IsAssetFolder(const fs::path& relative) {
    static const std::set<std::string> FOLDERS = {"Sprites", "Sounds", "Music", "Settings"};
    // The first path component decides: "Sprites/Dolls" matches, "Dolls/Sprites" does not.
    return FOLDERS.contains(relative.begin()->string());
}

// Every .json file under the root as a resource path, in folder order; hidden names, the
// asset folders and what is left out skipped.
bool IsLeftOut(const std::string& path, const std::vector<std::string>& leftOut) {
    // "Tools/" leaves out "Tools/Brush" but not "ToolsOld/Brush"; without the slash only the exact
    // path matches.
    return std::any_of(leftOut.begin(), leftOut.end(), [&path](const std::string& out) {
        return out.ends_with('/') ? path.starts_with(out) : path == out;
    });
}

std::vector<std::string> ContentFiles(const fs::path& root,
                                      const std::vector<std::string>& leftOut) {
    std::vector<std::string> paths;
    std::error_code error;
    // A failure while stepping ends the walk instead of throwing, and the paths found up to then
    // are returned.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.starts_with('.')) {
            // A bare continue would skip only the folder's name and still walk into it.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        fs::path relative = it->path().lexically_relative(root);
        if (it->is_directory() && IsAssetFolder(relative)) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Left-out names and the loader use paths without the extension: "Dolls/Anna.json" becomes
        // "Dolls/Anna".
        relative.replace_extension();
        if (!IsLeftOut(relative.generic_string(), leftOut))
            paths.push_back(relative.generic_string());
    }
    // Directory order is unspecified; sorting keeps the report in the same order on every machine.
    std::sort(paths.begin(), paths.end(), NaturalLess);
    return paths;
}
}  // namespace

std::vector<std::string> ContentCheck::RunRecord(const fs::path& root, const std::string& path,
                                                 const std::string& text,
                                                 const TypeRegistry& registry) {
    std::vector<std::string> problems;
    ContentLoader loader(root, registry,
                         [&problems](const std::string& line) { problems.push_back(line); });
    loader.SetText(path, text);
    std::shared_ptr<const Record> record = loader.LoadRecord(path);
    if (!record) {
        // A null record must not come back with an empty list, which means the text may be
        // written.
        if (problems.empty()) problems.push_back(path + ".json: not a record");
        return problems;
    }
    RuleReport report = [&](const std::string& field, const std::string& what) {
        problems.push_back(ProblemLine(path + ".json", field, what));
    };
    for (const auto& [name, rule] : registry.RecordRules()) rule(*record, report);
    return problems;
}

std::vector<std::string> ContentCheck::Run(const fs::path& root, const TypeRegistry& registry,
                                           const std::vector<std::string>& leftOut) {
    std::vector<std::string> problems;
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        problems.push_back(root.string() + ": no such content folder");
        return problems;
    }
    ContentLoader loader(root, registry,
                         [&problems](const std::string& line) { problems.push_back(line); });
    loader.Preload(ContentFiles(root, leftOut));

    auto records = loader.Records();
    // The loader hands records over in its cache's order, so they are sorted like the file list.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return NaturalLess(a->ResourcePath(), b->ResourcePath());
    });
    for (const auto& record : records) {
        std::string file = record->ResourcePath() + ".json";
        RuleReport report = [&](const std::string& field, const std::string& what) {
            problems.push_back(ProblemLine(file, field, what));
        };
        // Each rule sees every record, so a rule meant for one type has to pick it out itself.
        for (const auto& [name, rule] : registry.RecordRules()) rule(*record, report);
    }
    auto templates = loader.Templates();
    std::sort(templates.begin(), templates.end(), [](const auto& a, const auto& b) {
        return NaturalLess(a->ResourcePath(), b->ResourcePath());
    });
    for (const auto& tmpl : templates) {
        std::string file = tmpl->ResourcePath() + ".json";
        RuleReport report = [&](const std::string& field, const std::string& what) {
            problems.push_back(ProblemLine(file, field, what));
        };
        for (const auto& [name, rule] : registry.TemplateRules()) rule(*tmpl, report);
    }
    return problems;
}

}  // namespace vb
