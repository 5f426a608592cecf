#pragma once

#include <string>

#include "engine/content/AssetRef.h"
#include "game/core/Configs.h"

namespace vb {

class ItemWearableSO;

// The design tool's writes into the content root: an edited item record saved back to its
// file, and a new item record made in a slot's folder. Each text passes the content check
// before it is written atomically; a refused or failed write leaves the file as it was, and
// nothing is written outside the root. Saving also refuses an item whose name is not its file's
// or whose scale hides it. Stateless.
class GameDesignFiles {
public:
    struct Result {
        bool ok = false;
        std::string path;     // the record's resource path
        std::string message;  // what the designer is told
    };

    // "ItemData/" and the slot's name, lower-cased and capitalised ("ItemData/Body_upper").
    static std::string SlotFolder(Configs::WEARABLE_SLOT slot);

    static Result Save(const ItemWearableSO& item);
    // A new item in the slot's folder, named after the folder with the first free number
    // ("Hair_New_1"), with that name, the slot, scale one and `picture` when given.
    static Result Create(Configs::WEARABLE_SLOT slot, const AssetRef<Sprite>& picture);

private:
    static Result Write(const std::string& path, const std::string& text);
};

}  // namespace vb
