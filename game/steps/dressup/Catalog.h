#pragma once

#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/core/Configs.h"
#include "game/core/Singleton.h"

namespace vb {

template <class T>
class Fields;
class GameObject;
class Image;
class ItemCatalog;
class ItemWearableSO;
class RectTransform;
class ScrollRect;

// The dress-up panel that slides up from the bottom of the play view: a scrolling grid of the
// slot's items (less the leading entries never offered), the worn choice highlighted, up to
// three colour swatches and rewarded unlocks. Every choice goes on the doll and is saved at
// once. One instance in the play view, reached through Instance and held by the controller.
class Catalog : public Singleton<Catalog> {
public:
    using ItemList = std::vector<std::shared_ptr<const ItemWearableSO>>;

    static void DeclareFields(Fields<Catalog>& fields);

    // Fills the grid for `slot` from `listData` less its first `discard` entries, shows the
    // panel and preselects the saved choice.
    void InitCatalog(const ItemList& listData, Configs::WEARABLE_SLOT slot, int discard);
    void EnableCatalog(bool isEnable);
    bool IsEnable() const { return _isEnable; }
    void OnSelectItem(ItemCatalog& item);
    // A swatch was pressed: the chosen item shows colour `index` (0 to 2).
    void OnChooseVariable(int index);

    ItemCatalog* SelectedItem() const { return _selectedItem.Get(); }
    // The pooled cells, active or not.
    int PoolSize() const { return static_cast<int>(_listItem.size()); }
    ItemCatalog* Cell(int index) const;
    int ActiveCellCount() const;
    bool IsVariableShown() const;
    // The swatch the marker sits on, or -1.
    int MarkedVariable() const;
    Image* Swatch(int index) const;
    // The colour look a saved choice shows: within the swatches, and the first look for an
    // item without swatches (fewer than three looks).
    static int ShownVariant(const ItemWearableSO& item, int saved);

protected:
    void OnCreated() override;

private:
    static constexpr int SWATCHES = 3;

    ItemCatalog& GenerateCatalogItem(int index);
    void ShowSelectedItem(Configs::WEARABLE_SLOT slot);
    // Shows the swatches for the item, or hides them when it has fewer than three looks.
    bool ShowVariables(const ItemWearableSO& item);
    void ShowSelectedVariable(int index);
    int PoolIndexOf(const ItemCatalog& item) const;
    Routine ScrollToItem();

    Ref<ScrollRect> _scrollRect;
    std::shared_ptr<const Template> _prefCatalog;
    Ref<GameObject> _variableSelect;
    std::vector<Ref<Image>> _variableColor;
    Ref<RectTransform> _icVariable;
    ItemList _listData;
    std::vector<Ref<ItemCatalog>> _listItem;
    Ref<RectTransform> _rectTransform;
    float _height = 505;
    Vector2 _enablePos;
    Vector2 _disablePos;
    Ref<ItemCatalog> _selectedItem;
    bool _isEnable = false;
    int _discardNumb = 0;
    // Choices are saved under the slot the grid was filled for: the index is into that slot's
    // list, also for an item whose own type shares the slot (a back hairdo in the hair list).
    Configs::WEARABLE_SLOT _slot = Configs::WEARABLE_SLOT::CHEEK;
};

}  // namespace vb
