/*
 * Turns resource paths into shared records, templates and assets through one lazily created
 * ContentLoader. The loader, the content root, the editing switch and the queue of pending async
 * loads sit in one process-wide state. Single loads go to the loader and are checked by type or
 * kind; folder loads list the files first and keep those that fit. Async loads and read-aheads
 * advance in a step registered with the engine's input phase, which drains the queue and then
 * gives the loader a bounded amount of read-ahead work.
 */
#include "engine/resources/Resources.h"

#include <functional>
#include <system_error>

#include "engine/content/AssetLoaders.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/ResourcePath.h"
#include "engine/files/ShippedFiles.h"

namespace vb {

namespace fs = std::filesystem;

namespace {
struct State {
    fs::path root = Resources::DefaultRoot();
    std::unique_ptr<ContentLoader> loader;
    bool editingAllowed = false;
    std::vector<std::function<void()>> async;
    uint64_t systemGeneration = 0;
};

// The state is built on first use, so the default root is not looked up before something asks for
// a resource.
State& Get() {
    static State state;
    return state;
}

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// The resource path of a listed file: the folder plus the file name without its extension.
std::string PathOf(const std::string& folder, const fs::path& file) {
    // Only the last extension is dropped: folder "Dolls" and file "Doll_3.json" give
    // "Dolls/Doll_3", and an empty folder gives just "Doll_3".
    std::string stem = file.stem().string();
    return folder.empty() ? stem : folder + "/" + stem;
}
}  // namespace

fs::path Resources::DefaultRoot() {
    return ShippedFiles::ContentRoot();
}

// The loader is built with the root it reads from, so it is dropped here and the next Loader()
// call makes one for the new root. Queued async loads stay queued and will read from the new root.
void Resources::SetRoot(fs::path root) {
    State& s = Get();
    s.root = std::move(root);
    s.loader.reset();
}

const fs::path& Resources::Root() {
    return Get().root;
}

// SetRoot and Clear destroy the loader, so a reference returned here must not be kept across
// either call.
ContentLoader& Resources::Loader() {
    State& s = Get();
    if (!s.loader)
        s.loader = std::make_unique<ContentLoader>(
            s.root, TypeRegistry::Global(), [](const std::string& line) { Log::Line(line); });
    return *s.loader;
}

// The type check here is what makes the static_pointer_cast in Load<T> valid: a non-null result is
// a record whose registered type passes IsA for the requested one.
std::shared_ptr<const Record> Resources::LoadRecordAs(const std::string& path,
                                                      const std::type_info& type) {
    const TypeInfo* wanted = TypeRegistry::Global().Find(type);
    if (!wanted) {
        Log::Line(Quoted(path) + ": the record type asked for is not registered");
        return nullptr;
    }
    std::shared_ptr<const Record> record = Loader().LoadRecord(path);
    if (!record) return nullptr;
    const TypeInfo* actual = TypeRegistry::Global().Find(record->TypeName());
    if (!actual || !actual->IsA(wanted->name)) {
        Log::Line(Quoted(path) + ": is a " + record->TypeName() + ", not a " + wanted->name);
        return nullptr;
    }
    return record;
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    return Loader().LoadTemplate(path);
}

std::shared_ptr<const void> Resources::LoadAsset(const char* kind, const std::string& path) {
    if (!AssetLoaders::Find(kind)) {
        Log::Line(Quoted(path) + ": no loader for " + kind + " assets is registered");
        return nullptr;
    }
    // The syntax is checked before the loader is asked, so a malformed path logs its own reason.
    if (std::string syntax = ResourcePath::CheckSyntax(path); !syntax.empty()) {
        Log::Line(syntax);
        return nullptr;
    }
    std::shared_ptr<const void> asset = Loader().LoadAsset(kind, path);
    if (!asset) {
        // The loader keeps the reason; resolving again gives the same one-line answer.
        ResourcePath::Resolved resolved =
            ResourcePath::Resolve(Root(), path, AssetLoaders::Find(kind)->extensions);
        // If the path resolves, the file was found and the fault lies in loading it, hence the
        // general message; otherwise the resolver's error is logged.
        Log::Line(resolved.Ok() ? Quoted(path) + ": the " + std::string(kind) + " did not load"
                                : resolved.error);
    }
    return asset;
}

std::vector<std::shared_ptr<const Record>> Resources::LoadRecords(const std::string& folder,
                                                                  const std::type_info& type) {
    std::vector<std::shared_ptr<const Record>> out;
    const TypeInfo* wanted = TypeRegistry::Global().Find(type);
    ResourcePath::Listing listing = ResourcePath::ListFolder(Root(), folder, {".json"});
    // The comma operator logs and then returns the still empty list, so a failed listing yields no
    // records rather than a partial result.
    if (!listing.Ok()) return Log::Line(listing.error), out;
    if (!wanted) return Log::Line(Quoted(folder) + ": the record type is not registered"), out;
    std::vector<std::string> paths;
    for (const fs::path& file : listing.files) paths.push_back(PathOf(folder, file));
    // The whole folder is preloaded in one call; the loop then only picks from the cache, in
    // listing order. Files with no cached record, or with a record of another type, are skipped
    // without a log line here.
    Loader().Preload(paths);
    for (const std::string& path : paths) {
        auto record = Loader().CachedRecord(path);
        if (!record) continue;
        const TypeInfo* actual = TypeRegistry::Global().Find(record->TypeName());
        if (actual && actual->IsA(wanted->name)) out.push_back(std::move(record));
    }
    return out;
}

std::vector<std::shared_ptr<const Template>> Resources::LoadTemplates(const std::string& folder) {
    std::vector<std::shared_ptr<const Template>> out;
    ResourcePath::Listing listing = ResourcePath::ListFolder(Root(), folder, {".json"});
    if (!listing.Ok()) return Log::Line(listing.error), out;
    std::vector<std::string> paths;
    for (const fs::path& file : listing.files) paths.push_back(PathOf(folder, file));
    Loader().Preload(paths);
    for (const std::string& path : paths)
        if (auto t = Loader().CachedTemplate(path)) out.push_back(std::move(t));
    return out;
}

std::vector<std::shared_ptr<const void>> Resources::LoadAssets(const char* kind,
                                                               const std::string& folder) {
    std::vector<std::shared_ptr<const void>> out;
    const AssetLoaders::Kind* loader = AssetLoaders::Find(kind);
    if (!loader) {
        Log::Line(Quoted(folder) + ": no loader for " + kind + " assets is registered");
        return out;
    }
    // The empty filter lists files of all extensions; the loop then matches each against the
    // kind's own list. The comparison is exact, so ".PNG" does not match ".png".
    ResourcePath::Listing listing = ResourcePath::ListFolder(Root(), folder, {});
    if (!listing.Ok()) return Log::Line(listing.error), out;
    for (const fs::path& file : listing.files) {
        std::string extension = file.extension().string();
        bool fits = false;
        for (const std::string& e : loader->extensions) fits = fits || e == extension;
        if (!fits) continue;
        // An asset that fails to load is logged by LoadAsset and left out, so the result can be
        // shorter than the number of matching files.
        if (auto asset = LoadAsset(kind, PathOf(folder, file))) out.push_back(std::move(asset));
    }
    return out;
}

std::shared_ptr<Record> Resources::LoadMutable(const std::string& path,
                                               const std::type_info& type) {
    if (!Get().editingAllowed) {
        Log::Line(Quoted(path) + ": records are read-only; only a design tool that turned " +
                  "editing on may change them");
        return nullptr;
    }
    // Called for its checks alone: a missing record or one of the wrong type is logged and stops
    // here, which keeps the cast in LoadForEditing valid.
    if (!LoadRecordAs(path, type)) return nullptr;
    return Loader().MutableRecord(path);
}

void Resources::SetEditingAllowed(bool allowed) {
    Get().editingAllowed = allowed;
}

bool Resources::EditingAllowed() {
    return Get().editingAllowed;
}

void Resources::Unload(const std::string& path) {
    Loader().Unload(path);
}

void Resources::UnloadUnused() {
    Loader().UnloadUnused();
}

// Async loads still queued are dropped without running, so their isDone stays false. The root, the
// editing switch and the installed frame step are kept.
void Resources::Clear() {
    State& s = Get();
    s.loader.reset();
    s.async.clear();
}

void Resources::QueueAsync(std::function<void()> finish) {
    if (!Engine::Exists()) {
        // Here the load runs inside the call, so LoadAsync returns an object whose isDone is
        // already true.
        finish();  // nothing steps frames: finish now rather than never
        return;
    }
    Get().async.push_back(std::move(finish));
    InstallFrameStep();
}

void Resources::ReadAhead(const std::string& path) {
    if (!Engine::Exists()) return;
    Loader().ReadAhead(path);
    InstallFrameStep();
}

void Resources::InstallFrameStep() {
    State& s = Get();
    // The stored generation marks the engine that already has the step. Repeated calls for the
    // same engine add nothing, while a new engine with another generation gets its own step.
    if (s.systemGeneration == Engine::Generation()) return;
    s.systemGeneration = Engine::Generation();
    Engine::Instance().AddSystem(FramePhase::INPUT, [] {
        // Loads finish in the frame after they were asked for, one list at a time.
        std::vector<std::function<void()>> ready = std::move(Get().async);
        // The list is moved out before it runs, so a finisher that queues another load adds to the
        // fresh list, not the one being iterated, and that load waits for the next frame. A
        // moved-from vector has unspecified contents, so clear() makes it surely empty.
        Get().async.clear();
        for (auto& f : ready) f();
        // Tests the stored loader instead of calling Loader(), so a frame after Clear does not
        // create a new one.
        if (Get().loader) (void)Get().loader->ReadAheadStep(READ_AHEAD_PER_FRAME);
    });
}

}  // namespace vb
