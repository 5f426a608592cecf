/*
 * Keeps the chosen index and the caption in step with the options, and builds the opened list anew
 * on each Show. Show puts a blocker and then the list under the root canvas, and MakeItem adds a
 * button per option whose click runs Choose, which sets the value and hides the list. The opened
 * list is a snapshot: options added meanwhile appear at the next opening.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vb {

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int value) {
    // With no options this is 0 rather than -1, so the clamp range stays valid and the value rests
    // at 0.
    int last = std::max(0, static_cast<int>(_options.size()) - 1);
    _value = std::clamp(value, 0, last);
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    int before = _value;
    SetValueWithoutNotify(value);
    // The clamped value is compared: with three options and value 2, SetValue(9) ends at 2 again
    // and stays silent.
    if (_value != before) _onValueChanged.Invoke(_value);
}

void Dropdown::SetCaptionText(Text* caption) {
    _caption.Reset(caption);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // With no options, value 0 fails the test and the caption is emptied.
    if (Text* caption = _caption.Get())
        caption->SetText(_value < static_cast<int>(_options.size()) ? _options[_value] : "");
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    // The list hangs under the root canvas, not under this element, so it has to be closed
    // explicitly.
    Hide();
}

void Dropdown::Choose(int index) {
    SetValue(index);
    Hide();
}

GameObject& Dropdown::MakeItem(GameObject& list, int index, const Sprite& sprite) {
    GameObject& item = GameObject::Create("Item " + std::to_string(index), &list.GetTransform());
    RectTransform& rect = RectTransform::Of(item);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, _itemHeight});
    // Items hang from the list's top edge: at height 100, item 2 sits at y -200.
    rect.SetAnchoredPosition({0, -_itemHeight * static_cast<float>(index)});
    Image& background = item.AddComponent<Image>();
    background.SetSprite(sprite);
    background.SetColor(index == _value ? _selectedItemColor : _itemColor);
    Button& button = item.AddComponent<Button>();
    Ref<Dropdown> self(this);
    button.OnClick().AddListener([self, index] {
        if (self) self->Choose(index);
    });
    GameObject& label = GameObject::Create("Item Label", &item.GetTransform());
    RectTransform::Of(label).Stretch();
    Text& text = label.AddComponent<Text>();
    text.SetText(_options[static_cast<size_t>(index)]);
    text.SetFontSize(_itemFontSize);
    text.SetColor(_itemTextColor);
    text.SetRaycastTarget(false);
    return item;
}

void Dropdown::Show() {
    if (IsExpanded() || _options.empty() || !IsInteractable()) return;
    RectTransform& own = RectTransform::Of(GetGameObject());
    Canvas* canvas = own.RootCanvas();
    if (!canvas) return;
    Transform& root = canvas->GetTransform();

    // Behind the list, over everything else: a tap anywhere but the list closes it.
    GameObject& blocker = GameObject::Create("Dropdown Blocker", &root);
    RectTransform::Of(blocker).Stretch();
    // Zero alpha draws nothing, but the hit test looks only at the rectangle, so the blocker still
    // catches taps.
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    Ref<Dropdown> self(this);
    blocker.AddComponent<Button>().OnClick().AddListener([self] {
        if (self) self->Hide();
    });
    _blocker.Reset(&blocker);

    // The list hangs from the drop-down's lower-left corner, as wide as it is.
    Affine2D toCanvas = own.LocalToCanvas();
    UiRect r = own.Rect();
    Vector2 lowerLeft = toCanvas.Apply(r.min);
    // Measured between transformed corners, so a 200-wide drop-down scaled by 1.5 gets a 300-wide
    // list.
    float width = Vector2::Distance(lowerLeft, toCanvas.Apply({r.max.x, r.min.y}));
    GameObject& list = GameObject::Create("Dropdown List", &root);
    RectTransform& listRect = RectTransform::Of(list);
    // The pivot is the top-left corner, so the list grows downwards as options are added.
    listRect.SetPivot({0, 1});
    listRect.SetSizeDelta({width, _itemHeight * static_cast<float>(_options.size())});
    listRect.SetAnchoredPosition(lowerLeft);
    _list.Reset(&list);

    const Image* ownImage = GetComponent<Image>();
    const Sprite& sprite = _itemSprite.IsValid() || !ownImage ? _itemSprite : ownImage->GetSprite();
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) MakeItem(list, i, sprite);
}

void Dropdown::Hide() {
    // Hidden at once, gone at the end of the frame (its buttons may be mid-click).
    for (Ref<GameObject>* part : {&_list, &_blocker}) {
        GameObject* object = part->Get();
        if (object && !object->IsDestroying()) {
            object->SetActive(false);
            GameObject::Destroy(*object);
        }
        // Clearing the reference makes IsExpanded false at once, although the object lasts until
        // the end of the frame.
        part->Reset();
    }
}

}  // namespace vb
