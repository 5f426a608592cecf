#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
template <class T>
class Fields;

// Base of every popup window: a dimming backdrop behind a content panel that pops in and out,
// taps ignored while an animation runs, and the popup-shown flag kept up to date. On the
// popup's root object; instances are made and reused by UIManager.
class Popup : public Component {
public:
    static void DeclareFields(Fields<Popup>& fields);

    // The hidden start pose: backdrop and panel transparent, panel shrunk to nothing, the root
    // filling its parent.
    void Reset();
    virtual void OnShow();
    virtual void OnFadeIn();
    virtual void OnClickHide();
    // Shrink-out hide; then the popup deactivates and callBack runs.
    void OnHide(std::function<void()> callBack);
    // Grow-and-fade hide; then as OnHide.
    void OnFadeOut(std::function<void()> callBack);

    // Called by UIManager after the fade-in of a popup it holds only as a Popup (the album):
    // such a popup fills its content here. Nothing by default.
    virtual void SetUpPopup() {}

    bool IsAllowClick() const { return _isAllowClick; }
    float TargetAlpha() const { return _targetAlpha; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    // Runs action on every click of button (when the button is set).
    static void Bind(const Ref<Button>& button, std::function<void()> action);
    // Hides at once, cutting short a show animation still running.
    void HideNow();

    Ref<RectTransform> _rectTransform;
    Ref<Image> _mask;
    Ref<CanvasGroup> _panel;
    float _targetAlpha = 0.7f;
    bool _isAllowClick = true;

private:
    void FinishHide(const std::function<void()>& callBack);
};

}  // namespace vb
