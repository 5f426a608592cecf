#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/content/Record.h"
#include "engine/content/Template.h"

namespace vb {

class ContentLoader;

// A load that finishes on the main thread in a later frame; poll isDone each frame.
template <class T>
struct AsyncLoad {
    bool isDone = false;
    float progress = 0;
    std::shared_ptr<const T> asset;  // null when the load failed (after its log line)
};

// The game's way to content by resource path ("DollConfig/GamePlay/Doll_3"): records,
// templates and assets, loaded once, cached and shared read-only. Every path resolves only
// inside the content root; every failure is one log line naming the path, and a null result.
// Process-wide; the root defaults to the shipped content folder (ShippedFiles).
class Resources {
public:
    static void SetRoot(std::filesystem::path root);  // also forgets every cached asset
    static const std::filesystem::path& Root();
    static std::filesystem::path DefaultRoot();

    // T is a Record type, Template, or an asset type with an AssetKind (Sprite, AudioClip...).
    template <class T>
    [[nodiscard]] static std::shared_ptr<const T> Load(const std::string& path);
    // Every T directly in the folder, in name order with numbers compared as numbers; files
    // of other types are passed over.
    template <class T>
    [[nodiscard]] static std::vector<std::shared_ptr<const T>> LoadAll(const std::string& folder);
    // Done in a later frame (on the main thread, during input handling).
    template <class T>
    [[nodiscard]] static std::shared_ptr<AsyncLoad<T>> LoadAsync(const std::string& path);

    // Reads a record or template ahead of its load, a few references each frame (during input
    // handling, in order: never by the clock), so the frame that loads it finds it cached.
    // Nothing without an engine to step frames.
    static void ReadAhead(const std::string& path);
    // References a read-ahead resolves in one frame.
    static constexpr int READ_AHEAD_PER_FRAME = 8;

    // A writable record for the design tool, allowed only while the tool turned editing on.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> LoadForEditing(const std::string& path);
    static void SetEditingAllowed(bool allowed);
    static bool EditingAllowed();

    static void Unload(const std::string& path);
    static void UnloadUnused();
    static void Clear();
    static ContentLoader& Loader();
    // An asset of a registered kind by resource path, loaded once (logged and null on failure).
    static std::shared_ptr<const void> LoadAsset(const char* kind, const std::string& path);

private:
    static std::shared_ptr<const Record> LoadRecordAs(const std::string& path,
                                                      const std::type_info& type);
    static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    static std::vector<std::shared_ptr<const Record>> LoadRecords(const std::string& folder,
                                                                  const std::type_info& type);
    static std::vector<std::shared_ptr<const Template>> LoadTemplates(const std::string& folder);
    static std::vector<std::shared_ptr<const void>> LoadAssets(const char* kind,
                                                               const std::string& folder);
    static std::shared_ptr<Record> LoadMutable(const std::string& path, const std::type_info& type);
    static void QueueAsync(std::function<void()> finish);
    // The frame step of async loads and read-aheads, once per engine.
    static void InstallFrameStep();
};

template <class T>
std::shared_ptr<const T> Resources::Load(const std::string& path) {
    if constexpr (std::is_same_v<T, Template>) {
        return LoadTemplate(path);
    } else if constexpr (std::is_base_of_v<Record, T>) {
        return std::static_pointer_cast<const T>(LoadRecordAs(path, typeid(T)));
    } else {
        return std::static_pointer_cast<const T>(LoadAsset(AssetKind<T>::NAME, path));
    }
}

template <class T>
std::vector<std::shared_ptr<const T>> Resources::LoadAll(const std::string& folder) {
    if constexpr (std::is_same_v<T, Template>) {
        return LoadTemplates(folder);
    } else {
        std::vector<std::shared_ptr<const T>> out;
        if constexpr (std::is_base_of_v<Record, T>) {
            for (auto& r : LoadRecords(folder, typeid(T)))
                out.push_back(std::static_pointer_cast<const T>(r));
        } else {
            for (auto& a : LoadAssets(AssetKind<T>::NAME, folder))
                out.push_back(std::static_pointer_cast<const T>(a));
        }
        return out;
    }
}

template <class T>
std::shared_ptr<AsyncLoad<T>> Resources::LoadAsync(const std::string& path) {
    auto load = std::make_shared<AsyncLoad<T>>();
    QueueAsync([load, path] {
        load->asset = Load<T>(path);
        load->progress = 1;
        load->isDone = true;
    });
    return load;
}

template <class T>
std::shared_ptr<T> Resources::LoadForEditing(const std::string& path) {
    static_assert(std::is_base_of_v<Record, T>, "only records are edited");
    return std::static_pointer_cast<T>(LoadMutable(path, typeid(T)));
}

}  // namespace vb
