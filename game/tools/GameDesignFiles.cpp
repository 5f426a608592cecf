/*
 * Turns wearable items into JSON records under the resource root. Saving and creating both build
 * the record's text and pass it to one shared write, which resolves the path, checks the text and
 * only then touches the file. A step that refuses ends the call with a logged Result, so callers
 * test `ok` and show `message`.
 */
#include "game/tools/GameDesignFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/content/ContentCheck.h"
#include "engine/content/RecordWriter.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/files/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "game/core/Utils.h"
#include "game/doll/ItemWearableData.h"
#include "game/doll/ItemWearableSO.h"

namespace vb {

namespace {
constexpr const char* EXTENSION = ".json";
constexpr int MAX_NEW_ITEMS = 1000;

// What the tool itself refuses on top of the content check: an item whose name is not its
// file's (the catalog's unlock keys are item names) or whose scale makes it vanish.
std::string PlacementProblem(const ItemWearableSO& item) {
    const std::string file = item.ResourcePath() + EXTENSION;
    // The comparison is exact, so a difference in letter case alone is refused too.
    if (item.Name() != item.AssetName())
        return file + ":_name: \"" + item.Name() + "\" differs from the file name";
    const Vector3 scale = item.Scale();
    // NaN and both infinities fail isfinite. Negative values pass, so a mirrored item can be
    // saved.
    for (float s : {scale.x, scale.y, scale.z})
        if (!std::isfinite(s) || s == 0)
            return file + ":_scale: a zero or endless scale hides the item";
    return {};
}

GameDesignFiles::Result Refused(const std::string& path, const std::string& why) {
    GameDesignFiles::Result result{false, path, "Not saved: " + why};
    Log::Line("GameDesign: " + result.message);
    return result;
}
}  // namespace

// A slot the registry has no name for falls back on its number in decimal, so the folder name is
// never built from an empty string.
std::string GameDesignFiles::SlotFolder(Configs::WEARABLE_SLOT slot) {
    const EnumInfo* info = TypeRegistry::Global().FindEnum(typeid(Configs::WEARABLE_SLOT));
    const std::string* name = info ? info->NameOf(static_cast<int>(slot)) : nullptr;
    std::string lower = name ? *name : std::to_string(static_cast<int>(slot));
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "ItemData/" + Utils::FormatPath(lower);
}

GameDesignFiles::Result GameDesignFiles::Write(const std::string& path, const std::string& text) {
    ResourcePath::Resolved target =
        ResourcePath::ResolveForWriting(Resources::Root(), path, EXTENSION);
    if (!target.Ok()) return Refused(path, target.error);
    // The check runs on the text in memory, so a record that fails it never reaches the disk.
    std::vector<std::string> problems = ContentCheck::RunRecord(Resources::Root(), path, text);
    if (!problems.empty()) {
        // The log gets every problem; the designer is told only the first.
        for (const std::string& line : problems) Log::Line("GameDesign: " + line);
        return Refused(path, problems.front());
    }
    if (!AtomicFile::Write(target.file, text))
        return Refused(path, "the file could not be written");
    Result result{true, path, "Saved " + path};
    Log::Info("GameDesign: " + result.message);
    return result;
}

GameDesignFiles::Result GameDesignFiles::Save(const ItemWearableSO& item) {
    const std::string& path = item.ResourcePath();
    // Write resolves the path again; it is resolved here as well because the current text has to
    // be read from the file first.
    ResourcePath::Resolved target =
        ResourcePath::ResolveForWriting(Resources::Root(), path, EXTENSION);
    if (!target.Ok()) return Refused(path, target.error);
    if (std::string problem = PlacementProblem(item); !problem.empty())
        return Refused(path, problem);
    // A file that cannot be read gives an empty string, the same previous text that Create passes.
    std::string previous = AtomicFile::Read(target.file).value_or(std::string());
    return Write(path, RecordWriter::Text(item, previous));
}

GameDesignFiles::Result GameDesignFiles::Create(Configs::WEARABLE_SLOT slot,
                                                const AssetRef<Sprite>& picture) {
    const std::string folder = SlotFolder(slot);
    // "ItemData/Hair" gives the stem "Hair_New_".
    const std::string stem = folder.substr(folder.rfind('/') + 1) + "_New_";
    // The lowest free number wins: with 1 and 3 taken, the new item gets 2.
    for (int n = 1; n <= MAX_NEW_ITEMS; ++n) {
        const std::string name = stem + std::to_string(n);
        const std::string path = folder + "/" + name;
        ResourcePath::Resolved target =
            ResourcePath::ResolveForWriting(Resources::Root(), path, EXTENSION);
        if (!target.Ok()) return Refused(path, target.error);
        std::error_code error;
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // taken name.
        if (std::filesystem::exists(std::filesystem::symlink_status(target.file, error))) continue;
        ItemWearableData data;
        data.Name = name;
        data.Type = slot;
        data.Scale = Vector3::One();
        if (picture.HasPath()) data.Image.push_back(picture);
        ItemWearableSO item;
        item.SetData(data);
        Result result = Write(path, RecordWriter::Text(item, ""));
        if (result.ok) result.message = "Created " + path;
        // The first free number is the only one tried: a refused write is returned, not retried
        // with the next.
        return result;
    }
    return Refused(folder, "no free name for a new item");
}

}  // namespace vb
