#pragma once

#include <functional>
#include <string>

namespace vb {

// Base of every content record (a typed JSON asset such as a doll or an item definition): its
// asset name (the file name without extension) and resource path. Loaded once and shared
// read-only through std::shared_ptr<const T>; owned by the loader's cache and its holders.
class Record {
public:
    using ChangedHandler = std::function<void(const Record& record)>;

    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    virtual ~Record() = default;

    // The file name without extension, e.g. "Doll_3"; not any name field of the record.
    const std::string& AssetName() const { return _assetName; }
    // The resource path it was loaded from, e.g. "DollConfig/GamePlay/Doll_3".
    const std::string& ResourcePath() const { return _resourcePath; }
    // The registered type name, e.g. "ItemWearableSO".
    const std::string& TypeName() const { return _typeName; }

    // Tells every subscriber that an editing call changed this record. The engine only relays
    // the signal; whoever subscribed decides what an edit means.
    void NotifyChanged() const;
    static int SubscribeChanged(ChangedHandler handler);
    static void UnsubscribeChanged(int id);

private:
    friend class ContentLoader;
    std::string _assetName;
    std::string _resourcePath;
    std::string _typeName;
};

}  // namespace vb
