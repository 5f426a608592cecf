/*
 * Shows one item record in a list cell and passes taps on to the design tool. The button and
 * background are looked up once on creation, while InitItem runs again whenever the tool reuses
 * the cell.
 */
#include "game/tools/ItemWearablePreview.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/doll/ItemWearableSO.h"
#include "game/tools/GameDesign.h"

namespace vb {

void ItemWearablePreview::DeclareFields(Fields<ItemWearablePreview>& f) {
    f.Field("_name", &ItemWearablePreview::_name).Field("_image", &ItemWearablePreview::_image);
}

void ItemWearablePreview::OnCreated() {
    _button = Ref<Button>(GetComponent<Button>());
    _bgImg = Ref<Image>(GetComponent<Image>());
    if (Button* button = _button.Get()) {
        Ref<ItemWearablePreview> self(*this);
        button->OnClick().AddListener([self] {
            if (ItemWearablePreview* cell = self.Get()) cell->OnClickItem();
        });
    }
}

void ItemWearablePreview::InitItem(const ItemPtr& data) {
    _itemData = data;
    if (!data) return;
    GetGameObject().SetName(data->Name());
    if (Text* name = _name.Get()) name->SetText(data->Name());
    if (Image* image = _image.Get()) {
        const auto& pictures = data->Image();
        // A missing picture sets a blank sprite, or a reused cell would keep the previous item's.
        image->SetSprite(!pictures.empty() && pictures.front() ? *pictures.front().Asset()
                                                               : Sprite());
        // The picture's own size is taken first and then scaled: 200 wide shows as 60, or 40 for
        // hair.
        image->SetNativeSize();
        const float scale = data->Type() == Configs::WEARABLE_SLOT::HAIR ? HAIR_SCALE : ITEM_SCALE;
        image->GetTransform().SetLocalScale({scale, scale, scale});
    }
    _type = data->Type();
    _scale = data->Scale();
    _position = data->Position();
    // A record without pieces empties the list left by the previous item.
    _subPieces = data->SubPieces() ? *data->SubPieces() : std::vector<SubPiece>();
}

void ItemWearablePreview::HighLightItem(bool isSelected) {
    Image* background = _bgImg.Get();
    Button* button = _button.Get();
    // The colours come from the button and are painted on the background, so both are needed.
    if (!background || !button) return;
    background->SetColor(isSelected ? button->Colors().selected : button->Colors().normal);
}

void ItemWearablePreview::OnClickItem() {
    if (GameDesign* tool = GameDesign::Instance()) tool->SelectPreview(this);
}

}  // namespace vb
