/*
 * Runs an item editor around one shared choice, the slot in the drop-down, which decides the
 * folder that fills the cells, the part of the doll that is redrawn and the place where a new item
 * goes. OnStart's order matters: the slot names come before the drop-down and the quick access
 * buttons made from them, and the doll gets her skin and rules before her default items. The edit
 * buttons work on the record behind the selected cell, and changed item records come back through
 * a subscription that refreshes the doll and that cell.
 */
#include "game/tools/GameDesign.h"

#include <functional>

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/ItemWearable.h"
#include "game/doll/ItemWearableSO.h"
#include "game/tools/GameDesignFiles.h"
#include "game/tools/ItemWearablePreview.h"

namespace vb {

namespace {
const std::string SCENE_NAME = "GD";
}  // namespace

void GameDesign::DeclareFields(Fields<GameDesign>& f) {
    f.Field("_typeSelectBox", &GameDesign::_typeSelectBox)
        .Field("_defaultImg", &GameDesign::_defaultImg)
        .Field("_previewContent", &GameDesign::_previewContent)
        .Field("_dollController", &GameDesign::_dollController)
        .Field("_prefItemPreview", &GameDesign::_prefItemPreview)
        .Field("_prefItem", &GameDesign::_prefItem)
        .Field("_dollData", &GameDesign::_dollData)
        .Field("_prefQuickAccess", &GameDesign::_prefQuickAccess)
        .Field("_quickAccessParent", &GameDesign::_quickAccessParent)
        .Field("_message", &GameDesign::_message)
        .Field("_btnNew", &GameDesign::_btnNew)
        .Field("_btnSave", &GameDesign::_btnSave)
        .Field("_btnLeft", &GameDesign::_btnLeft)
        .Field("_btnRight", &GameDesign::_btnRight)
        .Field("_btnUp", &GameDesign::_btnUp)
        .Field("_btnDown", &GameDesign::_btnDown)
        .Field("_btnBigger", &GameDesign::_btnBigger)
        .Field("_btnSmaller", &GameDesign::_btnSmaller);
}

void GameDesign::OnCreated() {
    // An item record edited while the tool runs redraws the doll's item of the selected slot.
    Ref<GameDesign> self(*this);
    // The subscription hears of records of other kinds too, so the handler filters by type, and it
    // ignores changes while another scene is active.
    _changedSubscription = Record::SubscribeChanged([self](const Record& record) {
        GameDesign* tool = self.Get();
        if (!tool || !dynamic_cast<const ItemWearableSO*>(&record)) return;
        if (Engine::Instance().Scenes().ActiveScene().Name() == SCENE_NAME)
            tool->OnChangeSelectedData();
    });
}

void GameDesign::OnDestroyed() {
    // Below zero means there is no subscription to drop; resetting it afterwards keeps a second
    // call from dropping it twice.
    if (_changedSubscription >= 0) Record::UnsubscribeChanged(_changedSubscription);
    _changedSubscription = -1;
}

void GameDesign::OnStart() {
    Resources::SetEditingAllowed(true);
    _listPreview.clear();
    _listSlotName.clear();
    const EnumInfo* slots = TypeRegistry::Global().FindEnum(typeid(Slot));
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // A slot without a known name is listed by its number, so the list keeps SLOT_COUNT
        // entries and an index in it is still the slot's value.
        const std::string* name = slots ? slots->NameOf(i) : nullptr;
        _listSlotName.push_back(name ? *name : std::to_string(i));
    }
    if (Dropdown* selector = _typeSelectBox.Get()) {
        selector->ClearOptions();
        selector->AddOptions(_listSlotName);
        Ref<GameDesign> self(*this);
        selector->OnValueChanged().AddListener([self](int) {
            if (GameDesign* tool = self.Get()) tool->OnSelectOption();
        });
    }
    BuildQuickAccess();
    BindButtons();
    SkinDoll();
    CheckDefaultData();
    // Setting the value does not notify the listener, so the first fill of the cells needs the
    // explicit call that follows.
    SetSelectorValue(0);
    OnSelectOption();
}

// The option index is cast straight to a slot, which holds because OnStart adds the options in the
// order of the enum's values. Without a drop-down the answer is slot 0.
GameDesign::Slot GameDesign::SelectedSlot() const {
    return static_cast<Slot>(_typeSelectBox ? _typeSelectBox->Value() : 0);
}

// Moves the drop-down without running OnSelectOption, so a caller that wants the cells refreshed
// must do it itself.
void GameDesign::SetSelectorValue(int value) {
    if (_typeSelectBox) _typeSelectBox->SetValueWithoutNotify(value);
}

std::vector<GameDesign::ItemPtr> GameDesign::LoadSlot(Slot slot) const {
    return Resources::LoadAll<ItemWearableSO>(GameDesignFiles::SlotFolder(slot));
}

void GameDesign::SkinDoll() {
    DollController* doll = _dollController.Get();
    if (!doll) return Log::Line(Name() + ":_dollController: no preview doll");
    if (_dollData) doll->CreateDollSkin(_dollData->HeadImg(), _dollData->BodyImg());
    DollController::PlayRules rules;
    rules.isPaintCheek = [] { return true; };
    Ref<GameDesign> self(*this);
    // An item is a default if CheckDefaultData put it in _defaultOutfit. That list is still empty
    // when this rule is made, but the rule reads it each time it is asked, so the later filling
    // counts. The comparison is by pointer: another copy of the same record would not match.
    rules.isDefaultItem = [self](const ItemPtr& item) {
        const GameDesign* tool = self.Get();
        if (!tool) return false;
        for (const ItemPtr& worn : tool->_defaultOutfit)
            if (worn == item) return true;
        return false;
    };
    doll->SetPlayRules(std::move(rules));
}

void GameDesign::CheckDefaultData() {
    Log::Info("Check Default Data");
    for (Slot slot : Configs::DEFAULT_SLOT) {
        std::vector<ItemPtr> items = LoadSlot(slot);
        if (items.empty()) {
            // Nothing to dress this slot with: show the designer the empty folder instead.
            SetSelectorValue(static_cast<int>(slot));
            Log::Line("GameDesign: " + GameDesignFiles::SlotFolder(slot) + " holds no item");
            continue;
        }
        // Listed before the doll is dressed, so that isDefaultItem already recognises the item if
        // it is asked while the visual is being made.
        _defaultOutfit.push_back(items.front());
        if (_dollController) _dollController->CreateSlotVisual(items.front(), false, false);
    }
}

void GameDesign::OnSelectOption() {
    const int slot = static_cast<int>(SelectedSlot());
    const std::string name =
        slot < static_cast<int>(_listSlotName.size()) ? _listSlotName[slot] : std::to_string(slot);
    Log::Info("!GD: OnSelectOption " + name + " ");
    UpdatePreviewContent();
}

// Refills the pool from the front. With 8 pooled cells and 5 items, cells 0 to 4 are reused and 5
// to 7 hidden; with 10 items all 8 are reused and two more are made.
void GameDesign::UpdatePreviewContent() {
    // The cell may be about to show a different item, so its highlight goes first.
    if (ItemWearablePreview* selected = _selectedPreview.Get()) selected->HighLightItem(false);
    std::vector<ItemPtr> items = LoadSlot(SelectedSlot());
    Log::Info("Update Preview Content " + std::to_string(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        AddPreviewContent(items[i], static_cast<int>(i), false);
    for (size_t i = items.size(); i < _listPreview.size(); ++i)
        if (ItemWearablePreview* cell = _listPreview[i].Get())
            cell->GetGameObject().SetActive(false);
}

// Shows one item in the cell at the given index, making the cell if the pool ends there. The index
// must not be beyond the pool's size, because a new cell is appended at the end; counting up from
// 0, as UpdatePreviewContent does, keeps to that.
void GameDesign::AddPreviewContent(const ItemPtr& data, int index, bool isSelected) {
    ItemWearablePreview* cell = nullptr;
    if (index < static_cast<int>(_listPreview.size())) {
        cell = _listPreview[static_cast<size_t>(index)].Get();
    } else if (_prefItemPreview) {
        GameObject* object = _prefItemPreview->Instantiate(Vector3::Zero(), Vector3::Zero());
        cell = object ? object->GetComponent<ItemWearablePreview>() : nullptr;
        // Appended even when the cell could not be made, so that positions in the pool go on
        // matching the item indices.
        _listPreview.emplace_back(cell);
    }
    if (!cell) return Log::Line(Name() + ":_prefItemPreview: no item cell to show");
    // A reused cell may have been hidden by a shorter list before.
    cell->GetGameObject().SetActive(true);
    if (RectTransform* content = _previewContent ? _previewContent->Content() : nullptr)
        cell->GetTransform().SetParent(&content->GetTransform(), false);
    cell->GetTransform().SetLocalScale(Vector3::One());
    cell->InitItem(data);
    if (isSelected) SelectPreview(cell);
}

// The pool's size would be too high, since hidden cells stay in it.
int GameDesign::ShownCellCount() const {
    int count = 0;
    for (const auto& cell : _listPreview)
        if (cell && cell->GetGameObject().ActiveSelf()) ++count;
    return count;
}

// Makes a cell the target of the edit buttons and puts its item on the doll unless she already
// wears it. Null clears the selection.
void GameDesign::SelectPreview(ItemWearablePreview* preview) {
    // The old highlight goes off before the new one comes on; in the other order, choosing the
    // same cell again would leave it unlit.
    if (ItemWearablePreview* previous = _selectedPreview.Get()) previous->HighLightItem(false);
    _selectedPreview = Ref<ItemWearablePreview>(preview);
    if (!preview) return;
    preview->HighLightItem(true);
    CheckSlotVisual(preview->Data());
}

void GameDesign::CheckSlotVisual(const ItemPtr& data) {
    DollController* doll = _dollController.Get();
    if (!doll || !data) return;
    if (!doll->CheckExistItem(data, DollController::GetWearableSlot(SelectedSlot())))
        doll->CreateSlotVisual(data, false, false);
}

// Refreshes by the current selection, not by the record that changed: the doll's selected slot is
// redrawn in variant 0, and the selected cell is set up again from the data it already holds.
void GameDesign::OnChangeSelectedData() {
    if (DollController* doll = _dollController.Get())
        doll->UpdateSlotVisual(DollController::GetWearableSlot(SelectedSlot()), 0);
    if (ItemWearablePreview* selected = _selectedPreview.Get())
        selected->InitItem(selected->Data());
}

void GameDesign::OnClickQuickAccess(int index) {
    SetSelectorValue(index);
    ItemWearable* worn = _dollController ? _dollController->GetCurrentItem(index) : nullptr;
    if (!worn) return;
    // The cells must show the new slot's items before the search below, which would otherwise run
    // through those of the previous slot.
    OnSelectOption();
    for (const auto& cell : _listPreview) {
        // Hidden cells are not refilled and may still hold an earlier slot's item, so only active
        // ones count.
        if (cell && cell->GetGameObject().ActiveSelf() && cell->Data() == worn->Data()) {
            SelectPreview(cell.Get());
            return;
        }
    }
}

// If the record cannot be created, the reason is shown and the list and selection stay as they
// were. Otherwise the cells are reloaded first, so that the new record has one, which is then
// found by its resource path.
void GameDesign::OnCreteNewItem(bool /*isManual*/) {
    const Slot slot = SelectedSlot();
    const size_t index = static_cast<size_t>(slot);
    // Passed for a slot that has no entry in _defaultImg.
    static const AssetRef<Sprite> none;
    GameDesignFiles::Result result =
        GameDesignFiles::Create(slot, index < _defaultImg.size() ? _defaultImg[index] : none);
    ShowMessage(result.message);
    if (!result.ok) return;
    UpdatePreviewContent();
    for (const auto& cell : _listPreview)
        if (cell && cell->Data() && cell->Data()->ResourcePath() == result.path)
            return SelectPreview(cell.Get());
}

// The shared first step of moving, scaling and saving. A cell holds its record as const, so the
// record is asked for again by path in a form that can be changed. A null result means there is
// nothing to edit, and callers stop there.
std::shared_ptr<ItemWearableSO> GameDesign::EditableSelection() {
    ItemWearablePreview* selected = _selectedPreview.Get();
    if (!selected || !selected->Data()) {
        ShowMessage("Select an item first");
        return nullptr;
    }
    return Resources::LoadForEditing<ItemWearableSO>(selected->Data()->ResourcePath());
}

bool GameDesign::MoveSelected(Vector3 delta) {
    std::shared_ptr<ItemWearableSO> item = EditableSelection();
    if (!item) return false;
    // UpdateSize takes position, scale and angle together, so the two that do not change are
    // passed back as they are.
    item->UpdateSize(item->Position() + delta, item->Scale(), item->Angle());
    return true;
}

bool GameDesign::ScaleSelected(float factor) {
    std::shared_ptr<ItemWearableSO> item = EditableSelection();
    if (!item) return false;
    item->UpdateSize(item->Position(), item->Scale() * factor, item->Angle());
    return true;
}

bool GameDesign::SaveSelected() {
    std::shared_ptr<ItemWearableSO> item = EditableSelection();
    if (!item) return false;
    GameDesignFiles::Result result = GameDesignFiles::Save(*item);
    ShowMessage(result.message);
    return result.ok;
}

void GameDesign::ShowMessage(const std::string& text) {
    // Kept apart from the label, so that Message() answers even in a scene without one.
    _messageText = text;
    if (Text* message = _message.Get()) message->SetText(text);
}

// Makes one button per slot name, so the names must be filled in first. Without the template or
// the parent there are no buttons, and the rest of the tool still works.
void GameDesign::BuildQuickAccess() {
    Transform* parent = _quickAccessParent.Get();
    if (!_prefQuickAccess || !parent) return;
    Ref<GameDesign> self(*this);
    for (int i = 0; i < static_cast<int>(_listSlotName.size()); ++i) {
        GameObject* object = _prefQuickAccess->Instantiate(parent);
        if (!object) continue;
        object->SetName("Quick_" + _listSlotName[static_cast<size_t>(i)]);
        if (Text* label = object->GetComponentInChildren<Text>()) label->SetText(_listSlotName[i]);
        // Each listener copies its own i, which is both the name's index and the slot's value that
        // OnClickQuickAccess expects.
        if (Button* button = object->GetComponent<Button>())
            button->OnClick().AddListener([self, i] {
                if (GameDesign* tool = self.Get()) tool->OnClickQuickAccess(i);
            });
    }
}

void GameDesign::BindButtons() {
    Ref<GameDesign> self(*this);
    // Skips a button the scene does not have. The listener takes a copy of the action, because the
    // parameter ends with this call while the click comes later.
    auto bind = [self](const Ref<Button>& button, std::function<void(GameDesign&)> action) {
        if (Button* b = button.Get())
            b->OnClick().AddListener([self, action] {
                if (GameDesign* tool = self.Get()) action(*tool);
            });
    };
    bind(_btnNew, [](GameDesign& t) { t.OnCreteNewItem(true); });
    bind(_btnSave, [](GameDesign& t) { t.SaveSelected(); });
    bind(_btnLeft, [](GameDesign& t) { t.MoveSelected({-NUDGE, 0, 0}); });
    bind(_btnRight, [](GameDesign& t) { t.MoveSelected({NUDGE, 0, 0}); });
    bind(_btnUp, [](GameDesign& t) { t.MoveSelected({0, NUDGE, 0}); });
    bind(_btnDown, [](GameDesign& t) { t.MoveSelected({0, -NUDGE, 0}); });
    bind(_btnBigger, [](GameDesign& t) { t.ScaleSelected(SCALE_STEP); });
    // The reciprocal undoes one press of the bigger button, up to rounding; a factor of 0.95 would
    // leave 1.05 * 0.95 = 0.9975 of the size.
    bind(_btnSmaller, [](GameDesign& t) { t.ScaleSelected(1 / SCALE_STEP); });
}

}  // namespace vb
