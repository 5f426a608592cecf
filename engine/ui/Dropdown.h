#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vb {

class GameObject;
class Text;

// A drop-down list of text options: a tap opens the list ("Dropdown List", one "Item N"
// button each, on top of its canvas, with a see-through blocker behind it that closes the list
// when the player taps elsewhere); choosing an item sets the value, shows its text in the
// caption and notifies the listeners. Owned by its GameObject.
class Dropdown final : public Selectable {
public:
    const std::vector<std::string>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();

    int Value() const { return _value; }
    // Clamped to the options; listeners hear of it only when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UiEvent<int>& OnValueChanged() { return _onValueChanged; }

    Text* CaptionText() const { return _caption.Get(); }
    void SetCaptionText(Text* caption);
    void RefreshShownValue();

    // The look of the opened list.
    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float height) { _itemHeight = height > 1 ? height : 1; }
    int ItemFontSize() const { return _itemFontSize; }
    void SetItemFontSize(int size) { _itemFontSize = size; }
    // Empty: the sprite of the drop-down's own image.
    const Sprite& ItemSprite() const { return _itemSprite; }
    void SetItemSprite(Sprite sprite) { _itemSprite = std::move(sprite); }
    Color ItemColor() const { return _itemColor; }
    void SetItemColor(Color color) { _itemColor = color; }
    Color SelectedItemColor() const { return _selectedItemColor; }
    void SetSelectedItemColor(Color color) { _selectedItemColor = color; }
    Color ItemTextColor() const { return _itemTextColor; }
    void SetItemTextColor(Color color) { _itemTextColor = color; }

    bool IsExpanded() const { return static_cast<bool>(_list); }
    GameObject* List() const { return _list.Get(); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisabled() override;
    void OnDestroyed() override { Hide(); }

private:
    void Choose(int index);
    GameObject& MakeItem(GameObject& list, int index, const Sprite& sprite);

    std::vector<std::string> _options;
    int _value = 0;
    UiEvent<int> _onValueChanged;
    Ref<Text> _caption;
    float _itemHeight = 100;
    int _itemFontSize = 40;
    Sprite _itemSprite;
    Color _itemColor = Color::White();
    Color _selectedItemColor{0.85f, 0.8f, 0.95f, 1};
    Color _itemTextColor{0.25f, 0.2f, 0.3f, 1};
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};

}  // namespace vb
