#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Configs.h"
#include "game/core/Singleton.h"

namespace vb {

template <class T>
class Fields;
class Button;
class DollController;
class DollDataSO;
class Dropdown;
class ItemWearable;
class ItemWearablePreview;
class ItemWearableSO;
class Record;
class ScrollRect;
class Template;
class Text;
class Transform;

// The design tool of the "GD" scene: a slot drop-down, the item records of the slot's folder
// as pooled cells, a preview doll in the default outfit, quick access to the worn items, and
// the designer's edits: nudging and scaling the selected item, saving it back to its record,
// creating a new item in the slot's folder. Redraws the doll when an item record changes.
// One per scene, reached through Instance.
class GameDesign : public Singleton<GameDesign> {
public:
    using ItemPtr = std::shared_ptr<const ItemWearableSO>;
    using Slot = Configs::WEARABLE_SLOT;

    static constexpr int SLOT_COUNT = 14;  // CHEEK to HAND: the slots with folders of their own
    static constexpr float NUDGE = 0.05f;
    static constexpr float SCALE_STEP = 1.05f;

    static void DeclareFields(Fields<GameDesign>& fields);

    void OnSelectOption();
    void SelectPreview(ItemWearablePreview* preview);
    void CheckSlotVisual(const ItemPtr& data);
    void OnChangeSelectedData();
    void OnClickQuickAccess(int index);
    // Makes a new item record in the selected slot's folder and selects it.
    void OnCreteNewItem(bool isManual);
    void OnNavigateHierarchy() {}

    // The designer's edits of the selected item's record; false when nothing is selected.
    bool MoveSelected(Vector3 delta);
    bool ScaleSelected(float factor);
    // Writes the selected item's record to its file; false (with the reason shown) if refused.
    bool SaveSelected();

    Slot SelectedSlot() const;
    const std::vector<std::string>& SlotNames() const { return _listSlotName; }
    const std::vector<Ref<ItemWearablePreview>>& Pool() const { return _listPreview; }
    int ShownCellCount() const;
    ItemWearablePreview* SelectedPreview() const { return _selectedPreview.Get(); }
    DollController* Doll() const { return _dollController.Get(); }
    const std::string& Message() const { return _messageText; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void CheckDefaultData();
    void UpdatePreviewContent();
    void AddPreviewContent(const ItemPtr& data, int index, bool isSelected);
    std::vector<ItemPtr> LoadSlot(Slot slot) const;
    std::shared_ptr<ItemWearableSO> EditableSelection();
    void SetSelectorValue(int value);
    void SkinDoll();
    void BuildQuickAccess();
    void BindButtons();
    void ShowMessage(const std::string& text);

    Ref<Dropdown> _typeSelectBox;
    std::vector<AssetRef<Sprite>> _defaultImg;
    Ref<ScrollRect> _previewContent;
    Ref<DollController> _dollController;
    std::shared_ptr<const Template> _prefItemPreview;
    std::shared_ptr<const Template> _prefItem;
    std::vector<Ref<ItemWearablePreview>> _listPreview;
    std::vector<std::string> _listSlotName;
    Ref<ItemWearablePreview> _selectedPreview;

    // The tool's own controls.
    std::shared_ptr<const DollDataSO> _dollData;
    std::shared_ptr<const Template> _prefQuickAccess;
    Ref<Transform> _quickAccessParent;
    Ref<Text> _message;
    Ref<Button> _btnNew, _btnSave, _btnLeft, _btnRight, _btnUp, _btnDown, _btnBigger, _btnSmaller;
    std::vector<ItemPtr> _defaultOutfit;
    std::string _messageText;
    int _changedSubscription = -1;
};

}  // namespace vb
