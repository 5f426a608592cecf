/*
 * Turns content JSON into cached records and templates and connects the references between them.
 * Get answers from the cache or the remembered failures, and otherwise Parse decodes one file and
 * queues its references without following them. ResolvePending drains that queue, parsing further
 * files as they are named, then cuts nesting cycles and validates the newly parsed templates. The
 * public loads run both stages; ReadAhead and ReadAheadStep spread the same work over several
 * calls. Queued references and the list of parsed templates point into cached entries, so they
 * have to be resolved or dropped before those entries are erased.
 */
#include "engine/content/ContentLoader.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileCheck.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/content/AssetLoaders.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/Record.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateParser.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/files/ResourcePath.h"
#include "engine/storage/JsonText.h"

namespace vb {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
std::string FileOf(const std::string& path) {
    return path + ".json";
}
std::string LastName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

ContentLoader::ContentLoader(fs::path root, const TypeRegistry& registry, ProblemSink sink)
    : _root(std::move(root)), _registry(registry), _sink(std::move(sink)) {}

ContentLoader::~ContentLoader() = default;

void ContentLoader::Report(const std::string& line) const {
    // During a read-ahead the line is only counted; ReadAhead uses the count to decide whether to
    // keep the result.
    if (_quiet)
        ++_quietProblems;
    else if (_sink)
        _sink(line);
}

void ContentLoader::ReportFailure(const Found& found) const {
    // A failure whose own file line Parse has already put out is not announced a second time.
    if (!found.reported) Report(found.error);
}

ContentLoader::Found ContentLoader::Get(const std::string& path) {
    // The result points into the cache, so it is good only until that entry is erased.
    if (auto it = _cache.find(path); it != _cache.end()) return {&it->second, {}};
    if (auto it = _failed.find(path); it != _failed.end()) return it->second;
    return Parse(path);
}

// Reads one file or given text into a cache entry. It loads nothing that the file refers to, so
// two files naming each other cannot recurse here. Every failure returns before the entry is
// cached and before its references are queued, so a failed parse leaves only its error behind.
ContentLoader::Found ContentLoader::Parse(const std::string& path) {
    // Later loads of the same path repeat the short error; only this first one is silent
    // when the file's own line is already out.
    auto fail = [&](std::string error, bool reported = false) {
        _failed[path] = Found{nullptr, error, false};
        return Found{nullptr, std::move(error), reported};
    };
    std::stringstream bytes;
    // Text given through SetText wins over the disk, and the path then needs no file at all.
    if (auto given = _texts.find(path); given != _texts.end()) {
        bytes << given->second;
    } else {
        ResourcePath::Resolved resolved = ResourcePath::Resolve(_root, path, {".json"});
        if (!resolved.Ok()) return fail(resolved.error);
        AtomicFile::ReadResult file = AtomicFile::Load(resolved.file, FileCheck::MAX_CONTENT_FILE);
        if (file.status != AtomicFile::ReadStatus::OK)
            return fail("\"" + path + "\": cannot be read");
        bytes << file.bytes;
    }

    std::string file = FileOf(path);
    // Decoding recurses once per level; no content file of ours comes near the cap.
    const std::string text = bytes.str();
    if (!JsonText::WithinDepth(text)) {
        Report(ProblemLine(
            file, "", "nested more than " + std::to_string(JsonText::MAX_DEPTH) + " levels deep"));
        return fail("\"" + path + "\": nested too deep", true);
    }
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        std::string what = e.what();
        if (size_t close = what.find("] "); close != std::string::npos)
            what = what.substr(close + 2);
        Report(ProblemLine(file, "", "not valid JSON: " + what));
        return fail("\"" + path + "\": not valid JSON", true);
    }

    ProblemSink sink = _sink;
    // The decoder writes to its own sink rather than through Report, so quiet mode has to be
    // applied here as well, or a read-ahead would print lines and miss them in its count.
    if (_quiet) sink = [this](const std::string&) { ++_quietProblems; };
    DecodeContext ctx(_registry, file, std::move(sink));
    Entry entry;
    // Both keys are needed to make a record. Anything else, including an object with only one of
    // them, goes to the template parser.
    if (j.is_object() && j.contains("type") && j.contains("fields")) {
        const json& type = j["type"];
        // A type that is not a string gives a null info and shares the unknown-type message: for 5
        // it reads "unknown record type 5".
        const TypeInfo* info = type.is_string() ? _registry.Find(type.get<std::string>()) : nullptr;
        if (!info || info->category != TypeCategory::RECORD) {
            ctx.Problem("type", "unknown record type " + type.dump());
            return fail("\"" + path + "\": unknown record type " + type.dump(), true);
        }
        // A stray key is reported, but the record still loads.
        for (const auto& [key, value] : j.items())
            if (key != "type" && key != "fields") ctx.Problem(key, "unknown key of a record");
        // The pair is the owning record and the address its fields are decoded into; both refer to
        // the one new object.
        auto [record, object] = info->makeRecord();
        record->_assetName = LastName(path);
        record->_resourcePath = path;
        record->_typeName = info->name;
        // When "fields" is not an object the problem is reported and the record is still cached,
        // with the values it was created with.
        if (j["fields"].is_object())
            codec::DecodeStruct(*info, object, j["fields"], ctx, "");
        else
            ctx.Problem("fields", codec::Wrong(j["fields"], "an object of fields"));
        entry.record = std::move(record);
    } else {
        auto tmpl = std::make_shared<Template>();
        tmpl->_resourcePath = path;
        tmpl->_assetName = LastName(path);
        tmpl->_file = file;
        tmpl->_registry = &_registry;
        if (!TemplateParser::Parse(j, *tmpl, ctx))
            return fail("\"" + path + "\": not a template", true);
        // Only asset references are noted on the template, and this has to happen while the
        // context still holds the list that is taken from it below.
        for (const DecodeContext::Pending& p : ctx.PendingRefs())
            if (p.kind == DecodeContext::RefKind::ASSET)
                tmpl->_assets.emplace_back(p.assetKind, p.path);
        // A bare pointer: the cache entry is what keeps the template alive until ResolvePending
        // has checked it.
        _parsedTemplates.push_back(tmpl.get());
        entry.tmpl = std::move(tmpl);
    }
    for (auto& pending : ctx.TakePending()) _pending.push_back(std::move(pending));
    Entry& cached = _cache[path] = std::move(entry);
    return {&cached, {}};
}

// Resolves one queued reference and hands the result to its setter. It calls Get rather than a
// public load, so a file parsed on the way only adds to the queue and is not resolved inside this
// call.
void ContentLoader::ResolveOne(const DecodeContext::Pending& p) {
    auto problem = [&](const std::string& what) { Report(ProblemLine(p.file, p.where, what)); };
    ResolvedRef resolved;
    if (p.kind == DecodeContext::RefKind::ASSET) {
        const AssetLoaders::Kind* kind = AssetLoaders::Find(p.assetKind);
        if (!kind) return;  // its module is not there yet: path only
        if (kind->onDemand) {
            // Only the file is looked for now; the field loads it when it is first used.
            ResourcePath::Resolved file = ResourcePath::Resolve(_root, p.path, kind->extensions);
            if (!file.Ok()) problem(file.error);
            return;
        }
        resolved.asset = LoadAsset(p.assetKind, p.path);
        if (!resolved.asset) {
            auto it = _failedAssets.find({p.assetKind, p.path});
            problem(it != _failedAssets.end() ? it->second : "\"" + p.path + "\": not loaded");
            return;
        }
    } else {
        Found found = Get(p.path);
        // The error is reported at the field that names the file, even if the file's own line is
        // already out. A broken file named by three fields gives its own line and one for each
        // field.
        if (!found.entry) return problem(found.error);
        if (p.kind == DecodeContext::RefKind::RECORD) {
            if (!found.entry->record)
                return problem("\"" + p.path + "\" is a template, not a record");
            resolved.record = found.entry->record;
        } else {
            if (!found.entry->tmpl)
                return problem("\"" + p.path + "\" is a record, not a template");
            resolved.tmpl = found.entry->tmpl;
        }
    }
    // The setter has the last word: a non-empty answer means it did not accept what was found, and
    // becomes the problem line.
    if (std::string error = p.set(resolved); !error.empty()) problem(error);
}

void ContentLoader::ResolvePending() {
    // A work list, not recursion: parsing a referenced file only appends to it.
    while (!_pending.empty()) {
        // The batch is moved out because ResolveOne may append to _pending, which could reallocate
        // it under the loop. If A names B and B names C, the first batch parses B and the second
        // parses C. Files that refer to each other still end the loop, since a cached or failed
        // path is not parsed again.
        std::vector<DecodeContext::Pending> batch = std::move(_pending);
        _pending.clear();
        for (const auto& p : batch) ResolveOne(p);
    }
    std::vector<Template*> parsed = std::move(_parsedTemplates);
    _parsedTemplates.clear();
    // All cuts come before the first validation, so the checks see the final nesting.
    for (Template* t : parsed) CutNestingCycles(*t);
    for (Template* t : parsed) Validate(*t);
}

// Walks depth first through nested templates, with the stack holding those open between the start
// and the current one. A nesting that leads back to a template on the stack closes a cycle and is
// removed. If A nests B and B nests A, starting at A gives the stack A, B and cuts the nesting in
// B, while A keeps its own. Starting at B would cut the one in A.
void ContentLoader::CutNestingCycles(Template& start) {
    std::vector<const Template*> stack;
    std::function<void(const Template&)> visit = [&](const Template& t) {
        stack.push_back(&t);
        std::function<void(const TemplateNode&)> walk = [&](const TemplateNode& node) {
            if (node.nested) {
                if (std::find(stack.begin(), stack.end(), node.nested.get()) != stack.end()) {
                    Report(ProblemLine(t._file, node.nestedPath,
                                       "nested templates form a cycle; this nesting is skipped"));
                    // The walk sees nodes as const, but Parse created the templates as mutable
                    // objects, so writing through the cast is allowed. Once cut, the nesting is
                    // not found or reported again from another start.
                    const_cast<TemplateNode&>(node).nested.reset();
                } else {
                    visit(*node.nested);
                }
                return;
            }
            for (const TemplateNode& child : node.children) walk(child);
        };
        for (const TemplateNode& root : t._roots) walk(root);
        // Popping lets one template be nested twice side by side; only nesting inside itself
        // counts as a cycle.
        stack.pop_back();
    };
    visit(start);
}

// Checks each object path stored in the template's components: the object must exist, and unless
// the field wants the object itself, it must carry a fitting component. Problems are only
// reported; the template stays loaded.
void ContentLoader::Validate(Template& tmpl) {
    std::function<void(const TemplateNode&, const std::string&)> walk =
        [&](const TemplateNode& node, const std::string& parentPath) {
            if (node.nested) return;  // the nested template checks its own references
            std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
            for (const ComponentData& data : node.components) {
                for (const ComponentData::Value& v : data.values) {
                    std::vector<ObjectPathUse> uses;
                    v.field->collectPaths(v.stored.get(), uses);
                    for (const ObjectPathUse& use : uses) {
                        // Builds a place such as "Root/Hand.Follower.targets[2]"; a negative index
                        // means the value is not in a list and adds no brackets.
                        std::string where = path + "." + data.type->name + "." + v.field->name +
                                            (use.index >= 0 ? "[" + std::to_string(use.index) + "]"
                                                            : std::string());
                        const TemplateNode* target =
                            Template::FindNode(tmpl._roots, tmpl._scene, use.path->object);
                        if (!target) {
                            Report(ProblemLine(tmpl._file, where,
                                               "dangling reference: no object \"" +
                                                   use.path->object + "\" in the template"));
                            continue;
                        }
                        if (use.required == typeid(GameObject)) continue;
                        const TypeInfo* required = _registry.Find(use.required);
                        // A component named in the path wins; otherwise the field's own type is
                        // looked for, if it is registered.
                        std::string wanted = use.path->component.empty()
                                                 ? (required ? required->name : "")
                                                 : use.path->component;
                        if (wanted.empty()) continue;  // a component type content cannot add
                        // A named component of the wrong type gets this message alone. One whose
                        // name is not registered falls through to the presence check below.
                        if (required && !use.path->component.empty()) {
                            const TypeInfo* named = _registry.Find(use.path->component);
                            if (named && !named->IsA(required->name)) {
                                Report(ProblemLine(
                                    tmpl._file, where,
                                    use.path->component + " is not a " + required->name));
                                continue;
                            }
                        }
                        bool present = false;
                        // IsA accepts derived components too, so a path naming a base type is met
                        // by any subclass on the object.
                        for (const ComponentData& c : Template::ComponentsOf(*target))
                            present = present || c.type->IsA(wanted);
                        if (!present)
                            Report(ProblemLine(tmpl._file, where,
                                               "dangling reference: \"" + use.path->object +
                                                   "\" has no " + wanted));
                    }
                }
            }
            for (const TemplateNode& child : node.children) walk(child, path);
        };
    for (const TemplateNode& root : tmpl._roots) walk(root, "");
}

std::shared_ptr<const Record> ContentLoader::LoadRecord(const std::string& path) {
    // The pointer in found is used after ResolvePending, which may add entries, so the cache
    // container has to keep its elements in place on insertion.
    Found found = Get(path);
    ResolvePending();
    if (!found.entry) return ReportFailure(found), nullptr;
    if (!found.entry->record)
        return Report("\"" + path + "\": is a template, not a record"), nullptr;
    return found.entry->record;
}

std::shared_ptr<const Template> ContentLoader::LoadTemplate(const std::string& path) {
    Found found = Get(path);
    ResolvePending();
    if (!found.entry) return ReportFailure(found), nullptr;
    // The entry stays cached after a mismatch, so loading the path as a record later needs no new
    // parse.
    if (!found.entry->tmpl) return Report("\"" + path + "\": is a record, not a template"), nullptr;
    return found.entry->tmpl;
}

bool ContentLoader::LoadAny(const std::string& path) {
    Found found = Get(path);
    ResolvePending();
    if (!found.entry) ReportFailure(found);
    // True means the file itself was read; problems in what it refers to are reported but do not
    // change the answer.
    return found.entry != nullptr;
}

// Every path is parsed before any reference is resolved, so a bad file does not stop the rest. A
// failing path listed twice has its short error reported on the second turn.
void ContentLoader::Preload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (Found found = Get(path); !found.entry) ReportFailure(found);
    ResolvePending();
}

void ContentLoader::ReadAhead(const std::string& path) {
    if (_cache.contains(path) || _failed.contains(path)) return;
    // Get only appends to these two lists, so their old sizes are enough to undo it. With 5
    // references waiting and 3 added by a parse that had problems, erasing from index 5 leaves the
    // first 5 untouched.
    const size_t pending = _pending.size();
    const size_t templates = _parsedTemplates.size();
    _quiet = true;
    _quietProblems = 0;
    Found found = Get(path);
    _quiet = false;
    if (found.entry && _quietProblems == 0) return;
    // Read again at its load, where its lines are reported as they always were.
    _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(pending), _pending.end());
    _parsedTemplates.resize(templates);
    _cache.erase(path);
    _failed.erase(path);
}

// Resolves up to count references and returns true once the queue is empty and the template checks
// have run. With 5 waiting and a count of 2, calls leave 3, then 1, then none, if no new ones are
// added. Problems are reported here as usual, and a single reference may cost a whole file or
// asset load.
bool ContentLoader::ReadAheadStep(int count) {
    // Resolving one may parse a file, which appends its own references.
    for (; count > 0 && !_pending.empty(); --count) {
        // Taken out of the queue first, since resolving may append to it and move its elements.
        DecodeContext::Pending pending = std::move(_pending.front());
        _pending.erase(_pending.begin());
        ResolveOne(pending);
    }
    if (!_pending.empty()) return false;
    ResolvePending();  // the parsed templates' checks
    return true;
}

void ContentLoader::SetText(const std::string& path, std::string text) {
    // Without this a cached entry or remembered failure would answer before the new text is read.
    // The text itself outlives Unload and Clear, so later loads of the path use it again.
    Unload(path);
    _texts[path] = std::move(text);
}

std::shared_ptr<Record> ContentLoader::MutableRecord(const std::string& path) {
    if (!LoadRecord(path)) return nullptr;
    // This is the cached object itself, so edits show to everyone already holding the record.
    return _cache[path].record;
}

std::shared_ptr<const void> ContentLoader::LoadAsset(const std::string& kind,
                                                     const std::string& path) {
    // The kind is part of the key, so one path can be loaded as a sprite and as a texture
    // independently.
    auto key = std::make_pair(kind, path);
    if (auto it = _assets.find(key); it != _assets.end()) return it->second;
    // A failed asset is not tried again until UnloadUnused or Clear forgets the failure.
    if (_failedAssets.contains(key)) return nullptr;
    const AssetLoaders::Kind* loader = AssetLoaders::Find(kind);
    // A missing loader is not remembered as a failure, so the asset can load once its kind is
    // registered.
    if (!loader) return nullptr;
    ResourcePath::Resolved resolved = ResourcePath::Resolve(_root, path, loader->extensions);
    if (!resolved.Ok()) {
        _failedAssets[key] = resolved.error;
        return nullptr;
    }
    AssetLoaders::Result result = loader->load(resolved.file);
    if (!result.asset) {
        std::string error = "\"" + path + "\": " +
                            (result.error.empty() ? std::string("not loaded") : result.error);
        _failedAssets[key] = error;
        return nullptr;
    }
    return _assets[key] = std::move(result.asset);
}

void ContentLoader::Unload(const std::string& path) {
    // References still waiting point into cached entries: they are resolved first.
    ResolvePending();
    _cache.erase(path);
    _failed.erase(path);
    // Drops the path under every kind; holders of an asset keep their copy alive.
    std::erase_if(_assets, [&](const auto& a) { return a.first.second == path; });
}

void ContentLoader::UnloadUnused() {
    ResolvePending();
    // Dropping one record can free the ones only it held, so repeat until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = _cache.begin(); it != _cache.end();) {
            long uses =
                it->second.record ? it->second.record.use_count() : it->second.tmpl.use_count();
            // A count of 1 is the cache's own hold. If A alone holds B, B may survive the first
            // pass with a count of 2, then drop to 1 when A goes and leave in the next. Two
            // records that hold each other stay cached.
            if (uses <= 1) {
                it = _cache.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
    // Assets come after the entries, because freed records and templates may have been their last
    // users.
    std::erase_if(_assets, [](const auto& a) { return a.second.use_count() <= 1; });
    _failed.clear();
    _failedAssets.clear();
}

void ContentLoader::Clear() {
    // Waiting references are dropped unresolved, and before the entries they point into.
    _pending.clear();
    _parsedTemplates.clear();
    _cache.clear();
    _failed.clear();
    _assets.clear();
    _failedAssets.clear();
}

bool ContentLoader::IsCached(const std::string& path) const {
    return _cache.contains(path);
}

std::shared_ptr<const Record> ContentLoader::CachedRecord(const std::string& path) const {
    auto it = _cache.find(path);
    // Null both for a path that is not cached and for one that holds a template; nothing is loaded
    // or reported.
    return it == _cache.end() ? nullptr : it->second.record;
}

std::shared_ptr<const Template> ContentLoader::CachedTemplate(const std::string& path) const {
    auto it = _cache.find(path);
    return it == _cache.end() ? nullptr : it->second.tmpl;
}

// The returned pointers count as uses, so UnloadUnused keeps these records while the list is
// alive.
std::vector<std::shared_ptr<const Record>> ContentLoader::Records() const {
    std::vector<std::shared_ptr<const Record>> out;
    for (const auto& [path, entry] : _cache)
        if (entry.record) out.push_back(entry.record);
    return out;
}

std::vector<std::shared_ptr<const Template>> ContentLoader::Templates() const {
    std::vector<std::shared_ptr<const Template>> out;
    for (const auto& [path, entry] : _cache)
        if (entry.tmpl) out.push_back(entry.tmpl);
    return out;
}

}  // namespace vb
