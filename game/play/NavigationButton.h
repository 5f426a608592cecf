#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

template <class T>
class Fields;
class Button;
class CanvasGroup;
class Image;

// A next or back button of the play view: shown and reacting when enabled, invisible and
// inert when not, with a highlight that pulses for as long as it exists. Enabled by the play
// controller; owned by the play view.
class NavigationButton : public Component {
public:
    static void DeclareFields(Fields<NavigationButton>& fields);

    void EnableButton(bool isEnable);
    void ShowHighLight();

    bool IsEnabled() const { return _isEnable; }
    Button* GetButton() const { return _button.Get(); }

protected:
    void OnCreated() override;
    void OnStart() override { ShowHighLight(); }

private:
    Ref<Image> _highLight;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _button;
    bool _isEnable = true;
};

}  // namespace vb
