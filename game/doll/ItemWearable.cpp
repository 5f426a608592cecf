/*
 * Draws one worn item from its record: the sprite of the current variant, its placement and
 * sorting order, then the extra pieces as child objects. SetItemData and SetTucked both go through
 * UpdateVisual, which ends in CheckSubpiece, so item and pieces follow the same _variant and
 * _lift. Children are matched to pieces by child index and reused, so other objects parented here
 * would be taken for pieces. The lock tint colours only what is already built, so it comes after
 * the item data.
 */
#include "game/doll/ItemWearable.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/Configs.h"
#include "game/doll/DollController.h"
#include "game/doll/ItemSubPiece.h"
#include "game/doll/ItemWearableSO.h"

namespace vb {

namespace {
const char* PIECE_NAME = "SubPiece";

void Tint(SpriteRenderer* renderer, Color color) {
    if (renderer) renderer->SetColor(color);
}
// Adds to the present order, so the gaps between the item and its pieces stay as they were.
void Lift(SpriteRenderer* renderer, int orders) {
    if (renderer) renderer->SetSortingOrder(renderer->SortingOrder() + orders);
}
}  // namespace

void ItemWearable::DeclareFields(Fields<ItemWearable>&) {}

void ItemWearable::OnCreated() {
    _img = GetComponent<SpriteRenderer>();
    if (!_img) _img = GetGameObject().AddComponent<SpriteRenderer>();
}

void ItemWearable::SetItemData(std::shared_ptr<const ItemWearableSO> data) {
    _data = std::move(data);
    if (_data) GetGameObject().SetName(_data->AssetName());
    UpdateVisual(0);
}

// A flag set before there is data is just kept; the UpdateVisual in SetItemData then picks it up.
void ItemWearable::SetTucked(bool tucked) {
    if (tucked == _tucked) return;
    _tucked = tucked;
    UpdateVisual(_variant);
}

void ItemWearable::UpdateVisual(int variable) {
    _variant = variable;
    if (!_data) return;
    const auto& images = _data->Image();
    if (variable < 0 || variable >= static_cast<int>(images.size())) {
        // Shows nothing rather than a wrong colour.
        Log::Line(_data->ResourcePath() + ":_image: no sprite for variant " +
                  std::to_string(variable) + " (" + std::to_string(images.size()) + " listed)");
        if (_img) _img->SetSprite(nullptr);
    } else if (_img) {
        const auto& tucked = _data->TuckedImage();
        // The tucked list may be shorter than the image list: with 3 images and 1 tucked sprite,
        // variant 0 can tuck while variants 1 and 2 keep the front sprite.
        const bool useTucked = _tucked && variable < static_cast<int>(tucked.size());
        _img->SetSprite((useTucked ? tucked : images)[static_cast<size_t>(variable)].Asset());
    }
    Transform& transform = GetTransform();
    transform.SetLocalPosition(_data->Position());
    transform.SetLocalScale(_data->Scale());
    transform.SetLocalEulerAngles(_data->Angle());
    // Worked out afresh on each call, so repeated updates never pile up: band 20, offset 2 and
    // lift 100 give 122 every time.
    if (_img)
        _img->SetSortingOrder(Configs::GetWearableLayout(_data->Type()) + _data->LayerOffset() +
                              _lift);
    CheckSubpiece();
}

void ItemWearable::CheckSubpiece() {
    if (!_data || !_data->SubPieces()) return;
    const auto& pieces = *_data->SubPieces();
    Transform& self = GetTransform();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const SubPiece& piece = pieces[i];
        SpriteRenderer* renderer = nullptr;
        if (static_cast<int>(i) < self.ChildCount()) {
            GameObject& child = self.GetChild(static_cast<int>(i))->GetGameObject();
            child.SetActive(true);
            renderer = child.GetComponent<SpriteRenderer>();
            if (!renderer) renderer = &child.AddComponent<SpriteRenderer>();
        } else {
            // Made at the world origin and attached keeping that placement: the piece follows
            // the item's position and scale but not its own rotation.
            GameObject& child = GameObject::Create(PIECE_NAME);
            renderer = &child.AddComponent<SpriteRenderer>();
            ItemSubPiece& marker = child.AddComponent<ItemSubPiece>();
            marker.index = static_cast<int>(i);
            marker.Data = _data;
            if (_img) renderer->SetSortingLayer(_img->SortingLayer());
            child.GetTransform().SetParent(&self, true);
        }
        // The record's LayerOffset moves only the item's own sprite; a piece takes its own band
        // plus the lift.
        renderer->SetSortingOrder(Configs::GetWearableLayout(piece.Type) + _lift);
        // A piece with fewer sprites than the variant keeps the one it shows.
        if (_variant >= 0 && _variant < static_cast<int>(piece.Image.size()))
            renderer->SetSprite(piece.Image[static_cast<size_t>(_variant)].Asset());
        // Must follow SetParent, which keeps the world placement and so leaves local values that
        // cancel the item's scale and position.
        Transform& placement = renderer->GetTransform();
        placement.SetLocalScale(Vector3::One());
        placement.SetLocalPosition(piece.Position);
    }
    // Surplus children are hidden, not destroyed: with 4 children and 2 pieces, children 2 and 3
    // go dark until a longer list reactivates them.
    for (int i = static_cast<int>(pieces.size()); i < self.ChildCount(); ++i)
        self.GetChild(i)->GetGameObject().SetActive(false);
}

// UpdateVisual never writes a colour, so the tint outlasts variant changes, but a piece created
// later starts untinted.
void ItemWearable::SetLockItem() {
    Transform& self = GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i)
        Tint(self.GetChild(i)->GetGameObject().GetComponent<SpriteRenderer>(),
             DollController::LOCK_TINT);
    Tint(_img.Get(), DollController::LOCK_TINT);
}

// The lift is remembered for later updates and also applied to the current renderers at once.
// Calls add up: two give 200.
void ItemWearable::SetItemFront() {
    _lift += FRONT_LIFT;
    Transform& self = GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i)
        Lift(self.GetChild(i)->GetGameObject().GetComponent<SpriteRenderer>(), FRONT_LIFT);
    Lift(_img.Get(), FRONT_LIFT);
}

}  // namespace vb
