#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Configs.h"
#include "game/doll/SubPiece.h"

namespace vb {

template <class T>
class Fields;
class Button;
class Image;
class ItemWearableSO;
class Text;

// One cell of the design tool's item list: the item's name and first picture, and a copy of
// its slot, placement and pieces; a tap selects it in the tool. Pooled and owned by the tool's
// scroll view content.
class ItemWearablePreview : public Component {
public:
    using ItemPtr = std::shared_ptr<const ItemWearableSO>;

    static constexpr float HAIR_SCALE = 0.2f;
    static constexpr float ITEM_SCALE = 0.3f;

    static void DeclareFields(Fields<ItemWearablePreview>& fields);

    void InitItem(const ItemPtr& data);
    void HighLightItem(bool isSelected);
    void OnClickItem();

    const ItemPtr& Data() const { return _itemData; }
    Configs::WEARABLE_SLOT Type() const { return _type; }
    Vector3 Scale() const { return _scale; }
    Vector3 Position() const { return _position; }
    const std::vector<SubPiece>& SubPieces() const { return _subPieces; }
    Image* PictureImage() const { return _image.Get(); }
    Image* BackgroundImage() const { return _bgImg.Get(); }

protected:
    void OnCreated() override;

private:
    Ref<Text> _name;
    Ref<Image> _image;
    Configs::WEARABLE_SLOT _type = Configs::WEARABLE_SLOT::CHEEK;
    Vector3 _scale;
    Vector3 _position;
    std::vector<SubPiece> _subPieces;
    Ref<Button> _button;
    Ref<Image> _bgImg;
    ItemPtr _itemData;
};

}  // namespace vb
