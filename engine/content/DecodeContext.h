#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ProblemSink.h"

namespace vb {

class Record;
class Template;
class TypeRegistry;

// What a pending reference resolved to; exactly one member is set on success.
struct ResolvedRef {
    std::shared_ptr<const Record> record;
    std::shared_ptr<const Template> tmpl;
    std::shared_ptr<const void> asset;
};

// The state of reading one content file: where problems go, and the references by resource
// path that are resolved once every file of the load is parsed. Owned by the loader, for the
// length of one file's parse.
class DecodeContext {
public:
    enum class RefKind { RECORD, TEMPLATE, ASSET };
    // Stores the resolved value; answers an error (empty when it fits the field).
    using Setter = std::function<std::string(const ResolvedRef& resolved)>;
    struct Pending {
        RefKind kind;
        std::string assetKind;
        std::string path;
        std::string file;
        std::string where;
        Setter set;
    };

    DecodeContext(const TypeRegistry& registry, std::string file, ProblemSink sink)
        : _registry(registry), _file(std::move(file)), _sink(std::move(sink)) {}

    const TypeRegistry& Registry() const { return _registry; }
    const std::string& File() const { return _file; }
    void Problem(const std::string& where, const std::string& what) {
        ++_problems;
        if (_sink) _sink(ProblemLine(_file, where, what));
    }
    int ProblemCount() const { return _problems; }

    void Queue(RefKind kind, std::string assetKind, std::string path, std::string where,
               Setter set) {
        _pending.push_back(
            {kind, std::move(assetKind), std::move(path), _file, std::move(where), std::move(set)});
    }
    std::vector<Pending> TakePending() { return std::move(_pending); }
    const std::vector<Pending>& PendingRefs() const { return _pending; }

    // Object and component references exist only inside templates.
    bool allowObjectRefs = false;

private:
    const TypeRegistry& _registry;
    std::string _file;
    ProblemSink _sink;
    int _problems = 0;
    std::vector<Pending> _pending;
};

}  // namespace vb
