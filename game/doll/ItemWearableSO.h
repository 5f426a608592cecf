#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/content/Record.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/Configs.h"
#include "game/doll/ItemWearableData.h"
#include "game/doll/SubPiece.h"

namespace vb {

template <class T>
class Fields;

// One wearable item: its sprites (one per colour variant), slot, placement on the doll,
// extra pieces, swatch colours and flags. A content record shared read-only at play time;
// only the design tool writes into it, through the editing calls below.
class ItemWearableSO : public Record {
public:
    static void DeclareFields(Fields<ItemWearableSO>& fields);

    const std::string& Name() const { return _name; }
    const std::vector<AssetRef<Sprite>>& Image() const { return _image; }
    // A hairdo's front with the locks behind the ears, per colour variant; empty for the others.
    const std::vector<AssetRef<Sprite>>& TuckedImage() const { return _tuckedImg; }
    Configs::WEARABLE_SLOT Type() const { return _type; }
    Vector3 Position() const { return _position; }
    Vector3 Scale() const { return _scale; }
    Vector3 Angle() const { return _angle; }
    bool IsReward() const { return _isReward; }
    // Missing (not just empty) when content gives no piece list.
    const std::optional<std::vector<SubPiece>>& SubPieces() const { return _subPieces; }
    const std::vector<Color>& ColorPalette() const { return _colorPalette; }
    // A dress covers the lower body too; only an upper-body item can be one.
    bool IsSkirt() const { return _type == Configs::WEARABLE_SLOT::BODY_UPPER && _isSkirt; }
    int LayerOffset() const { return _layeOffset; }
    // The catalog picture: the preview sprite, else the first variant, else nothing.
    const AssetRef<Sprite>& PreviewImg() const;

    // Editing calls of the design tool; each raises Record::NotifyChanged.
    void SetData(const ItemWearableData& data);
    void UpdateSize(Vector3 position, Vector3 scale, Vector3 rotation);
    void UpdateSubPiecesSize(Vector3 position, Vector3 scale, int index);

private:
    std::string _name;
    std::vector<AssetRef<Sprite>> _image;
    Configs::WEARABLE_SLOT _type = Configs::WEARABLE_SLOT::CHEEK;
    Vector3 _position;
    Vector3 _scale;
    Vector3 _angle;
    bool _isReward = false;
    std::optional<std::vector<SubPiece>> _subPieces;
    std::vector<Color> _colorPalette;
    bool _isSkirt = false;
    int _layeOffset = 0;
    AssetRef<Sprite> _previewImg;
    std::vector<AssetRef<Sprite>> _tuckedImg;
};

}  // namespace vb
