#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace vb {

class Button;
class CanvasGroup;
class Image;
class PictureSet;
class RectTransform;
template <class T>
class Fields;

// Base of every popup window: a dimming backdrop behind a content panel that pops in and out,
// taps ignored while an animation runs, and the popup-shown flag kept up to date. On the
// popup's root object; instances are made and reused by UIManager.
class Popup : public Component {
public:
    static void DeclareFields(Fields<Popup>& fields);
    Popup();
    ~Popup() override;

    // The hidden start pose: backdrop and panel transparent, panel shrunk to nothing, the root
    // filling its parent.
    void Reset();
    virtual void OnShow();
    virtual void OnFadeIn();
    // OnFadeIn once the pictures the popup shows are on the GPU: gathered now as it will be
    // shown (panel at full size and opacity), brought in a share a frame while it stays in its
    // hidden start pose, taps ignored; at once when they are all there already. An exact run
    // brings them in at a fixed frame, so its frames never depend on thread timing.
    void FadeInWhenReady();
    // Whether the fade-in is waiting for pictures.
    bool IsWaitingForPictures() const { return _pictures != nullptr; }
    virtual void OnClickHide();
    // The back key closes the popup as its close button does.
    virtual void OnBack() { OnClickHide(); }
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
    // The pictures the popup draws at its shown pose, started as a set; null when there is no
    // screen to gather them for.
    std::unique_ptr<PictureSet> GatherShownPictures();
    Routine FadeInOnceLoaded();

    std::unique_ptr<PictureSet> _pictures;
    RoutineHandle _picturesRoutine;
};

}  // namespace vb
