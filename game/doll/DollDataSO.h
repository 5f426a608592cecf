#pragma once

#include <memory>
#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/content/Record.h"
#include "game/core/Configs.h"
#include "game/doll/ItemWearableSO.h"
#include "game/doll/SequenceSO.h"

namespace vb {

template <class T>
class Fields;

// One doll: its head and body sprites, one list of wearable items per slot and its step
// sequence. A content record shared read-only at play time.
class DollDataSO : public Record {
public:
    using ItemList = std::vector<std::shared_ptr<const ItemWearableSO>>;

    static void DeclareFields(Fields<DollDataSO>& fields);

    const AssetRef<Sprite>& HeadImg() const { return _headImg; }
    const AssetRef<Sprite>& BodyImg() const { return _bodyImg; }
    const std::shared_ptr<const SequenceSO>& Sequence() const { return _sequence; }
    // The doll's own list for a slot; slots without a list of their own answer the cheek list.
    const ItemList& GetListItem(Configs::WEARABLE_SLOT slot) const;

private:
    AssetRef<Sprite> _bodyImg;
    AssetRef<Sprite> _headImg;
    ItemList _cheek;
    ItemList _eyes;
    ItemList _eyeBrow;
    ItemList _lip;
    ItemList _hair;
    ItemList _upper;
    ItemList _lower;
    ItemList _leg;
    ItemList _shoe;
    ItemList _headFace;
    ItemList _ears;
    ItemList _neck;
    ItemList _facial;
    ItemList _hand;
    std::shared_ptr<const SequenceSO> _sequence;
};

}  // namespace vb
