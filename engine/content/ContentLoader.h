#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/DecodeContext.h"
#include "engine/content/ProblemSink.h"

namespace vb {

class Record;
class Template;
class TypeRegistry;

// Loads records, templates and assets from one content root, in two passes: every file of a
// load is parsed first, then references by resource path are resolved against the cache, so
// shared records are loaded once and reference cycles end. Caches what it loaded until
// unloaded. Owned by Resources (the game's loader) or by a content check run.
class ContentLoader {
public:
    ContentLoader(std::filesystem::path root, const TypeRegistry& registry, ProblemSink sink);
    ~ContentLoader();

    const std::filesystem::path& Root() const { return _root; }
    const TypeRegistry& Registry() const { return _registry; }

    // Null (after one problem line naming the path) when the file is missing or unusable.
    [[nodiscard]] std::shared_ptr<const Record> LoadRecord(const std::string& path);
    [[nodiscard]] std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    // Null when the kind has no loader yet (no line) or the asset failed (one line).
    [[nodiscard]] std::shared_ptr<const void> LoadAsset(const std::string& kind,
                                                        const std::string& path);
    // Whatever the file holds; false after its problems were reported.
    bool LoadAny(const std::string& path);
    // Parses every file first and then resolves them together (a folder, a whole check).
    void Preload(const std::vector<std::string>& paths);
    // Starts reading `path` ahead of its load: the file now, what it refers to a few references
    // at a time (ReadAheadStep), so the load later finds it all cached. Nothing when it is
    // cached or failed already; a file with problems is left to its load, which reports them
    // as ever.
    void ReadAhead(const std::string& path);
    // Resolves up to `count` references still waiting from read-aheads, in order; true once
    // none waits.
    bool ReadAheadStep(int count);
    // Reads `text` in place of the file of `path` (a candidate edit a tool checks before writing).
    void SetText(const std::string& path, std::string text);
    // The record, writable: only for editing tools, which then raise Record::NotifyChanged.
    [[nodiscard]] std::shared_ptr<Record> MutableRecord(const std::string& path);

    void Unload(const std::string& path);
    // Drops every cached asset nobody else holds.
    void UnloadUnused();
    void Clear();
    [[nodiscard]] bool IsCached(const std::string& path) const;
    // What the cache holds for a path, without loading.
    [[nodiscard]] std::shared_ptr<const Record> CachedRecord(const std::string& path) const;
    [[nodiscard]] std::shared_ptr<const Template> CachedTemplate(const std::string& path) const;

    std::vector<std::shared_ptr<const Record>> Records() const;
    std::vector<std::shared_ptr<const Template>> Templates() const;

private:
    struct Entry {
        std::shared_ptr<Record> record;
        std::shared_ptr<Template> tmpl;
    };
    struct Found {
        Entry* entry = nullptr;
        std::string error;      // for the referring field: what is wrong with the file
        bool reported = false;  // the file's own problem line is already out
    };

    Found Get(const std::string& path);
    Found Parse(const std::string& path);
    void ResolvePending();
    void ResolveOne(const DecodeContext::Pending& pending);
    void Validate(Template& tmpl);
    void CutNestingCycles(Template& tmpl);
    void Report(const std::string& line) const;
    void ReportFailure(const Found& found) const;

    std::filesystem::path _root;
    const TypeRegistry& _registry;
    ProblemSink _sink;
    std::unordered_map<std::string, Entry> _cache;
    std::unordered_map<std::string, Found> _failed;
    std::unordered_map<std::string, std::string> _texts;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const void>> _assets;
    std::map<std::pair<std::string, std::string>, std::string> _failedAssets;
    std::vector<DecodeContext::Pending> _pending;
    std::vector<Template*> _parsedTemplates;
    // While a read-ahead parses its file: problems are counted, not reported.
    bool _quiet = false;
    mutable int _quietProblems = 0;
};

}  // namespace vb
