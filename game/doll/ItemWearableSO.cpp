/*
 * Binds the content fields of a wearable item, picks its catalog picture and carries out the
 * design tool's edits. Each successful edit writes its values first and calls NotifyChanged last,
 * so the notice never precedes the data.
 */
#include "game/doll/ItemWearableSO.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace vb {

void ItemWearableSO::DeclareFields(Fields<ItemWearableSO>& f) {
    f.Field("_name", &ItemWearableSO::_name)
        .Field("_image", &ItemWearableSO::_image)
        .Field("_type", &ItemWearableSO::_type)
        .Field("_position", &ItemWearableSO::_position)
        .Field("_scale", &ItemWearableSO::_scale)
        .Field("_angle", &ItemWearableSO::_angle)
        .Field("_isReward", &ItemWearableSO::_isReward)
        .Field("_subPieces", &ItemWearableSO::_subPieces)
        .Field("_colorPalette", &ItemWearableSO::_colorPalette)
        .Field("_isSkirt", &ItemWearableSO::_isSkirt)
        .Field("_layeOffset", &ItemWearableSO::_layeOffset)
        .Field("_previewImg", &ItemWearableSO::_previewImg)
        .Field("_tuckedImg", &ItemWearableSO::_tuckedImg);
}

const AssetRef<Sprite>& ItemWearableSO::PreviewImg() const {
    // Static because a reference to it is returned and must outlive the call.
    static const AssetRef<Sprite> none;
    // A path alone is enough, so a preview that is named but holds no sprite yet still wins over
    // the first variant.
    if (_previewImg.HasPath() || _previewImg) return _previewImg;
    return _image.empty() ? none : _image.front();
}

// Angle, pieces, palette and flags keep their present values.
void ItemWearableSO::SetData(const ItemWearableData& data) {
    _name = data.Name;
    _image = data.Image;
    _type = data.Type;
    _position = data.Position;
    _scale = data.Scale;
    NotifyChanged();
}

void ItemWearableSO::UpdateSize(Vector3 position, Vector3 scale, Vector3 rotation) {
    _position = position;
    _scale = scale;
    _angle = rotation;
    NotifyChanged();
}

void ItemWearableSO::UpdateSubPiecesSize(Vector3 position, Vector3 scale, int index) {
    // The missing list is tested first, since the size can only be read from a list that exists. A
    // refused index changes nothing and sends no notice.
    if (!_subPieces || index < 0 || index >= static_cast<int>(_subPieces->size())) {
        Log::Line(AssetName() + ": no sub-piece " + std::to_string(index) + " to resize");
        return;
    }
    (*_subPieces)[index].Position = position;
    (*_subPieces)[index].Scale = scale;
    NotifyChanged();
}

}  // namespace vb
