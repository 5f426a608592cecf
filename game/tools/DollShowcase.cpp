/*
 * Steps through 21 numbered views, one per tap. ShowView splits the number into ranges: 0 to 15
 * are the dolls, two views each, 16 to 18 the colours of one item, 19 and 20 the camera framings.
 * The views share a single doll, so the order of views matters: an outfit view reuses the doll its
 * arrival view built, and the later colour views and the framings use whichever doll is already
 * there.
 */
#include "game/tools/DollShowcase.h"

#include <array>

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/ItemWearable.h"
#include "game/play/CameraFocus.h"

namespace vb {

namespace {
using Slot = Configs::WEARABLE_SLOT;

// Slots in dressing order, each with the leading list entries the catalog does not offer.
// Lower clothes go before the upper ones, so that a dress hides them, and shoes before leg
// wear, so that leg wear hides default shoes.
struct OutfitSlot {
    Slot slot;
    int discard;
    // Multiplied by the doll's index to choose her item, so that dolls in a row tend to wear
    // different ones.
    int step;
};
constexpr std::array<OutfitSlot, 14> OUTFIT = {{
    {Slot::CHEEK, 0, 1},
    {Slot::EYES, 1, 3},
    {Slot::EYE_BROW, 0, 1},
    {Slot::LIP, 2, 2},
    {Slot::HAIR, 1, 3},
    {Slot::BODY_LOWER, 1, 1},
    {Slot::BODY_UPPER, 1, 3},
    {Slot::SHOE, 1, 1},
    {Slot::LEG, 0, 1},
    {Slot::HEAD_FACE, 0, 2},
    {Slot::EARS, 0, 1},
    {Slot::NECK, 0, 3},
    {Slot::FACIAL, 0, 1},
    {Slot::HAND, 0, 1},
}};
// The doll who keeps her arrival shoes under leg wear, to show them hidden.
constexpr int DEFAULT_SHOE_DOLL = 5;
// The doll dressed for the colour views, which recolour her hair.
constexpr int VARIANT_DOLL = 2;
}  // namespace

void DollShowcase::DeclareFields(Fields<DollShowcase>& fields) {
    fields.Field("_prefDoll", &DollShowcase::_prefDoll).Field("_label", &DollShowcase::_label);
}

void DollShowcase::OnStart() {
    // A record that fails to load still takes its place as null, so that an index stays the doll's
    // number; BuildDoll checks for it.
    for (int k = 0; k < DOLL_COUNT; ++k)
        _records.push_back(
            Resources::Load<DollDataSO>("DollConfig/GamePlay/Doll_" + std::to_string(k)));
    ShowView(0);
}

void DollShowcase::OnUpdate() {
    if (Input::IsPointerPressed()) ShowView((_view + 1) % ViewCount());
}

void DollShowcase::SetLabel(const std::string& text) {
    Log::Info("DollShowcase: view " + std::to_string(_view) + ": " + text);
    if (_label) _label->SetText(text);
}

// Replaces the doll on show. Returns null if the template, the record or the controller is
// missing, and the old doll is gone by then.
DollController* DollShowcase::BuildDoll(int dollIndex) {
    if (_doll) GameObject::DestroyImmediate(_doll->GetGameObject());
    _doll.Reset();
    // Set even if the build fails below; DressOutfit tests _doll as well, so a failed build is
    // tried again.
    _dollIndex = dollIndex;
    const auto& data = _records[static_cast<size_t>(dollIndex)];
    if (!_prefDoll || !data) {
        Log::Line(Name() + ":_prefDoll: no doll template or no record for doll " +
                  std::to_string(dollIndex));
        return nullptr;
    }
    GameObject* object = _prefDoll->Instantiate(Vector3::Zero(), Vector3::Zero(), &GetTransform());
    _doll = object ? object->GetComponent<DollController>() : nullptr;
    if (!_doll) return nullptr;
    // Outside play the doll's own record says which items are its defaults.
    DollController::PlayRules rules;
    rules.isPaintCheek = [] { return true; };
    // The rule holds its own share of the record, so the list it reads lives as long as the rule
    // does.
    rules.isDefaultItem = [data](const DollController::ItemPtr& item) {
        const auto& list = data->GetListItem(item->Type());
        return !list.empty() && list.front() == item;
    };
    _doll->SetPlayRules(std::move(rules));
    _doll->CreateDollSkin(data->HeadImg(), data->BodyImg());
    return _doll.Get();
}

// Builds a new doll each time, then puts on the first entry of each default slot, the same entry
// isDefaultItem recognises. A slot with an empty list is left as it is.
void DollShowcase::DressArrival(int dollIndex) {
    DollController* doll = BuildDoll(dollIndex);
    if (!doll) return;
    const auto& data = *_records[static_cast<size_t>(dollIndex)];
    for (Slot slot : Configs::DEFAULT_SLOT) {
        const auto& list = data.GetListItem(slot);
        if (!list.empty()) doll->CreateSlotVisual(list.front(), false, false);
    }
    doll->ToggleDirty(true);
}

void DollShowcase::DressOutfit(int dollIndex) {
    if (!_doll || _dollIndex != dollIndex) DressArrival(dollIndex);
    DollController* doll = _doll.Get();
    if (!doll) return;
    doll->ToggleDirty(false);
    const auto& data = *_records[static_cast<size_t>(dollIndex)];
    for (const OutfitSlot& entry : OUTFIT) {
        // Only odd dolls get leg wear, and DEFAULT_SHOE_DOLL is one of them.
        if (entry.slot == Slot::LEG && dollIndex % 2 == 0) continue;
        if (entry.slot == Slot::SHOE && dollIndex == DEFAULT_SHOE_DOLL) continue;
        const auto& list = data.GetListItem(entry.slot);
        const int offered = static_cast<int>(list.size()) - entry.discard;
        if (offered <= 0) continue;
        // The remainder keeps the pick among the offered entries. For doll 3, hair (discard 1,
        // step 3) and a list of 8, offered is 7 and the pick is 1 + 9 % 7 = 3.
        const int pick = entry.discard + (dollIndex * entry.step) % offered;
        doll->CreateSlotVisual(list[static_cast<size_t>(pick)], false, false);
        const int slot = DollController::GetWearableSlot(entry.slot);
        // Adding the slot's value varies the colours within one outfit as well as from doll to
        // doll.
        doll->UpdateSlotVisual(slot, (dollIndex + static_cast<int>(entry.slot)) % VARIANT_COUNT);
    }
}

void DollShowcase::ShowView(int view) {
    _view = view;
    const int dolls = DOLL_COUNT * 2;
    if (view < dolls) {
        // View 7, for example, is doll 3, and being odd it shows the full outfit.
        const int k = view / 2;
        if (view % 2 == 0) {
            DressArrival(k);
            SetLabel("Doll " + std::to_string(k) + ": arrival");
        } else {
            DressOutfit(k);
            SetLabel("Doll " + std::to_string(k) + ": full outfit");
        }
        return;
    }
    if (view < dolls + VARIANT_COUNT) {
        const int variant = view - dolls;
        // Dressing once is enough when the views are taken in order; variants 1 and 2 only
        // recolour the doll already standing there.
        if (variant == 0) DressOutfit(VARIANT_DOLL);
        const int hair = DollController::GetWearableSlot(Slot::HAIR);
        if (_doll) _doll->UpdateSlotVisual(hair, variant);
        ItemWearable* item = _doll ? _doll->GetCurrentItem(hair) : nullptr;
        SetLabel((item ? item->GetGameObject().Name() : std::string("hair")) + ": colour " +
                 std::to_string(variant));
        return;
    }
    CameraFocus* camera = CameraFocus::Instance();
    const bool face = view == dolls + VARIANT_COUNT;
    if (camera)
        camera->FocusCamera(face ? Configs::CAMERA_FOCUS::FACE : Configs::CAMERA_FOCUS::BODY,
                            false);
    SetLabel(face ? "Framing FACE" : "Framing BODY");
}

}  // namespace vb
