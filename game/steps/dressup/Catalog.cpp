/*
 * Fills a pooled grid with one slot's items, slides the panel in and restores the saved choice,
 * then puts later choices on the doll through PlayHost and saves them through UserData. Two
 * numberings meet here: saved choices index the full item list, while cells start after the
 * discarded leading entries, so the discard count is added when saving and subtracted when
 * restoring. A tap travels from the cell to OnSelectItem, and a swatch press goes to
 * OnChooseVariable, which acts on the cell selected at that moment.
 */
#include "game/steps/dressup/Catalog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/UserData.h"
#include "game/doll/ItemWearableSO.h"
#include "game/play/PlayHost.h"
#include "game/steps/dressup/ItemCatalog.h"

namespace vb {

namespace {
constexpr float SLIDE_TIME = 0.5f;
// Half a cell's height and the row spacing of the grid, for scrolling a row into view.
constexpr float HALF_CELL = 87.5f;
constexpr float ROW_GAP = 50;
}  // namespace

void Catalog::DeclareFields(Fields<Catalog>& f) {
    f.Field("_scrollRect", &Catalog::_scrollRect)
        .Field("_prefCatalog", &Catalog::_prefCatalog)
        .Field("_variableSelect", &Catalog::_variableSelect)
        .Field("_variableColor", &Catalog::_variableColor)
        .Field("_icVariable", &Catalog::_icVariable)
        .Field("_height", &Catalog::_height);
}

void Catalog::OnCreated() {
    _listItem.clear();
    // A scroll view without its content set scrolls its first child.
    if (ScrollRect* scroll = _scrollRect.Get(); scroll && !scroll->Content()) {
        const auto& children = scroll->GetGameObject().Children();
        if (!children.empty()) scroll->SetContent(children.front()->GetComponent<RectTransform>());
    }
    _rectTransform = GetComponent<RectTransform>();
    if (RectTransform* rect = _rectTransform.Get()) {
        _enablePos = rect->AnchoredPosition();
        // The hidden place lies _height below the authored one: a panel authored at y 0 with the
        // default 505 waits at y -505.
        _disablePos = {_enablePos.x, _enablePos.y - _height};
        rect->SetAnchoredPosition(_disablePos);
    }
    for (int i = 0; i < static_cast<int>(_variableColor.size()) && i < SWATCHES; ++i) {
        Image* swatch = _variableColor[i].Get();
        Button* button = swatch ? swatch->GetComponent<Button>() : nullptr;
        if (!button) continue;
        Ref<Catalog> self(*this);
        button->OnClick().AddListener([self, i] {
            if (Catalog* catalog = self.Get()) catalog->OnChooseVariable(i);
        });
    }
}

ItemCatalog* Catalog::Cell(int index) const {
    if (index < 0 || index >= PoolSize()) return nullptr;
    return _listItem[index].Get();
}

int Catalog::ActiveCellCount() const {
    int count = 0;
    for (const auto& cell : _listItem)
        if (cell && cell->GetGameObject().ActiveSelf()) ++count;
    return count;
}

bool Catalog::IsVariableShown() const {
    GameObject* row = _variableSelect.Get();
    return row && row->ActiveSelf();
}

// No index is stored for the marker; its parent object tells which swatch it sits on, as
// ShowSelectedVariable leaves it.
int Catalog::MarkedVariable() const {
    RectTransform* marker = _icVariable.Get();
    if (!marker) return -1;
    for (int i = 0; i < static_cast<int>(_variableColor.size()); ++i)
        if (Image* swatch = _variableColor[i].Get();
            swatch && marker->GetGameObject().Parent() == &swatch->GetGameObject())
            return i;
    return -1;
}

Image* Catalog::Swatch(int index) const {
    if (index < 0 || index >= static_cast<int>(_variableColor.size())) return nullptr;
    return _variableColor[index].Get();
}

// With 10 items and a discard of 2, shown is 8: cell 0 gets item 2 and cell 7 gets item 9. The
// order matters at the end, because the saved choice needs its cell filled and active, and
// EnableCatalog hides the swatch row that the choice may show again.
void Catalog::InitCatalog(const ItemList& listData, Configs::WEARABLE_SLOT slot, int discard) {
    _discardNumb = discard;
    _slot = slot;
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
    // Cells are reused for other items, so a selection kept from the previous fill would make
    // OnSelectItem ignore a tap on that same cell.
    _selectedItem.Reset();
    _listData = listData;
    const int shown = static_cast<int>(_listData.size()) - _discardNumb;
    if (shown < 0)
        Log::Line("Catalog: slot " + std::to_string(static_cast<int>(slot)) + " lists " +
                  std::to_string(_listData.size()) + " items, fewer than the " +
                  std::to_string(discard) + " not offered; the grid stays empty");
    for (int i = 0; i < shown; ++i) GenerateCatalogItem(i).InitItem(_listData[i + discard], i % 3);
    EnableCatalog(true);
    // Cells left over from a longer list are only deactivated, for reuse by a later fill. The max
    // keeps the start at 0 when shown is negative.
    for (int i = std::max(shown, 0); i < PoolSize(); ++i)
        if (ItemCatalog* cell = _listItem[i].Get()) cell->GetGameObject().SetActive(false);
    ShowSelectedItem(slot);
}

// Returns the pooled cell at the index, reactivated, or makes a new one. A pool entry whose cell
// is gone is replaced in place; an index past the end is appended, so callers must ask for indices
// in ascending order for cell and index to match.
ItemCatalog& Catalog::GenerateCatalogItem(int index) {
    if (index < PoolSize()) {
        if (ItemCatalog* cell = _listItem[index].Get()) {
            cell->GetGameObject().SetActive(true);
            return *cell;
        }
    }
    RectTransform* content = _scrollRect ? _scrollRect->Content() : nullptr;
    GameObject* made = _prefCatalog ? _prefCatalog->Instantiate(
                                          {}, {}, content ? &content->GetTransform() : nullptr)
                                    : nullptr;
    ItemCatalog* cell = made ? made->GetComponent<ItemCatalog>() : nullptr;
    if (!cell) {
        // Without a usable cell template the grid still fills with bare cells.
        if (made) GameObject::DestroyImmediate(*made);
        Log::Line("Catalog:_prefCatalog: the cell template carries no ItemCatalog");
        GameObject& bare =
            GameObject::Create("ItemCatalog", content ? &content->GetTransform() : nullptr);
        RectTransform::Of(bare);
        cell = &bare.AddComponent<ItemCatalog>();
        made = &bare;
    }
    made->GetTransform().SetLocalScale(Vector3::One());
    made->GetTransform().SetLocalPosition({});
    if (index < PoolSize())
        _listItem[index] = Ref<ItemCatalog>(*cell);
    else
        _listItem.emplace_back(*cell);
    return *cell;
}

void Catalog::EnableCatalog(bool isEnable) {
    RectTransform* rect = _rectTransform.Get();
    // A slide still running would pull the panel towards its old target, so it is stopped before
    // the new one starts.
    if (rect) Tweens::Kill(*rect);
    _isEnable = isEnable;
    if (GameObject* row = _variableSelect.Get()) row->SetActive(false);
    if (rect) Tweens::AnchorPos(*rect, isEnable ? _enablePos : _disablePos, SLIDE_TIME);
}

void Catalog::ShowSelectedItem(Configs::WEARABLE_SLOT slot) {
    UserData* data = UserData::Instance();
    if (!data) return;
    const auto& saved = data->ListPlayData();
    const int s = static_cast<int>(slot);
    // The saved list may be shorter than the slot number; such a slot has no choice yet.
    if (static_cast<int>(saved.size()) - 1 < s) return;
    const SelectItemData choice = saved[s];
    // A padded gap or an index outside the list is no choice; nothing is selected.
    if (choice.SelectIndex < 0 || choice.SelectIndex >= static_cast<int>(_listData.size())) {
        if (choice.SelectIndex >= 0)
            Log::Line("Catalog: saved choice " + std::to_string(choice.SelectIndex) + " of slot " +
                      std::to_string(s) + " lies past its " + std::to_string(_listData.size()) +
                      " items; nothing is selected");
        return;
    }
    // Saved index 5 with a discard of 2 is cell 3. A saved index among the discarded entries gives
    // a negative cell index, for which Cell returns null, and nothing is selected.
    ItemCatalog* cell = Cell(choice.SelectIndex - _discardNumb);
    if (!cell || !cell->GetGameObject().ActiveSelf()) return;
    _selectedItem = Ref<ItemCatalog>(*cell);
    cell->ToggleHightLight(true);
    PlayHost::Shared().WearItem(*cell, false);
    StartRoutine(ScrollToItem());
    if (!cell->Data() || !ShowVariables(*cell->Data())) return;
    const int variant = ShownVariant(*cell->Data(), choice.SelectVariable);
    ShowSelectedVariable(variant);
    // Look 0 needs no call of its own here; WearItem has already put the item on.
    if (variant != 0) PlayHost::Shared().WearVariant(cell->Data(), variant, false);
}

int Catalog::ShownVariant(const ItemWearableSO& item, int saved) {
    if (item.Image().size() < SWATCHES) return 0;
    // For an item with three looks, a saved 7 becomes 2 and a saved -1 becomes 0.
    return std::clamp(saved, 0, SWATCHES - 1);
}

bool Catalog::ShowVariables(const ItemWearableSO& item) {
    GameObject* row = _variableSelect.Get();
    if (item.Image().size() < SWATCHES) {
        if (row) row->SetActive(false);
        return false;
    }
    if (row) row->SetActive(true);
    const auto& palette = item.ColorPalette();
    for (int i = 0; i < SWATCHES && i < static_cast<int>(_variableColor.size()); ++i) {
        Image* swatch = _variableColor[i].Get();
        if (!swatch) continue;
        // A palette shorter than the swatch row is filled up with white, and alpha is forced to 1
        // so that a palette entry cannot make its swatch see-through.
        Color c = i < static_cast<int>(palette.size()) ? palette[i] : Color::White();
        c.a = 1;
        swatch->SetColor(c);
    }
    return true;
}

void Catalog::ShowSelectedVariable(int index) {
    RectTransform* marker = _icVariable.Get();
    Image* swatch = Swatch(index);
    if (!marker || !swatch) return;
    // The marker moves by changing parent, and the zero local position then puts it at the
    // swatch's own origin.
    marker->GetGameObject().SetParentObject(&swatch->GetGameObject());
    marker->GetTransform().SetLocalPosition({});
}

int Catalog::PoolIndexOf(const ItemCatalog& item) const {
    for (int i = 0; i < PoolSize(); ++i)
        if (_listItem[i].Get() == &item) return i;
    return -1;
}

void Catalog::OnSelectItem(ItemCatalog& item) {
    // Tapping the worn item again changes nothing; going on would reset its chosen colour to look
    // 0 on screen and in the save.
    if (_selectedItem.Get() == &item) return;
    if (ItemCatalog* previous = _selectedItem.Get()) previous->ToggleHightLight(false);
    _selectedItem = Ref<ItemCatalog>(item);
    PlayHost::Shared().WearItem(item, true);
    const auto& data = item.Data();
    if (data) {
        // The item is saved at once with look 0, which a later swatch press overwrites.
        if (UserData* user = UserData::Instance())
            user->SavePlayData({PoolIndexOf(item) + _discardNumb, 0}, static_cast<int>(_slot));
    }
    if (data && ShowVariables(*data)) ShowSelectedVariable(0);
}

void Catalog::OnChooseVariable(int index) {
    ItemCatalog* item = _selectedItem.Get();
    if (!item || !item->Data()) return;
    if (UserData* user = UserData::Instance())
        user->SavePlayData({PoolIndexOf(*item) + _discardNumb, index}, static_cast<int>(_slot));
    PlayHost::Shared().WearVariant(item->Data(), index, true);
    ShowSelectedVariable(index);
}

// Brings the selected row into view, where position 1 is the top and 0 the bottom. With a content
// height of 1087.5 and a cell at y -287.5, d is 200 + 50 = 250 and the range is 1000, so the view
// goes to 0.75. A first-row cell at y -87.5 gives d 0 and stays at the top.
Routine Catalog::ScrollToItem() {
    co_await Wait::Seconds(0.1f);
    // The selection is read after the wait, so a choice made in the meantime is the one scrolled
    // to.
    ItemCatalog* item = _selectedItem.Get();
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    auto* cellRect = item ? item->GetComponent<RectTransform>() : nullptr;
    if (!content || !cellRect) co_return;
    const float height = content->Size().y;
    const float y = cellRect->AnchoredPosition().y;
    Canvas::ForceUpdateCanvases();
    float d = std::fabs(y) - HALF_CELL;
    if (d > 0) d += ROW_GAP;
    // Content no taller than half a cell leaves nothing to divide by, so the view goes to the top.
    const float range = height - HALF_CELL;
    scroll->SetVerticalNormalizedPosition(range > 0 ? Mathf::Clamp01(1 - d / range) : 1.0f);
}

}  // namespace vb
