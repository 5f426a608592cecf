/*
 * Draws ads as ordinary UI objects: a modal overlay for full-screen ads and a separate strip for
 * the banner. Show stores the callback and builds the overlay; the close button asks the countdown
 * whether it has finished and passes the answer to Close, which removes the overlay and then calls
 * back. The stored callback is also what marks an ad as showing. The banner has its own object and
 * changes the bottom screen inset along with its visibility.
 */
#include "engine/services/OverlayAdPresenter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/services/AdCountdown.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenInsets.h"
#include "engine/ui/Text.h"

namespace vb {

namespace {
Text& Label(GameObject& parent, const std::string& name, Vector2 centre, int size, Color color) {
    Text& text = RectTransform::CreateChild(name, parent, centre, {900, 120})
                     .GetGameObject()
                     .AddComponent<Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    // Labels do not take taps, so a label lying over a button would not block it.
    text.SetRaycastTarget(false);
    return text;
}
}  // namespace

void OverlayAdPresenter::Show(AdKind kind, ClosedAction onClosed) {
    // An ad still open is ended as unwatched first, so its own callback runs before the new one
    // replaces it.
    if (IsShowing()) Close(false);
    _onClosed = std::move(onClosed);
    Build(kind);
}

void OverlayAdPresenter::Build(AdKind kind) {
    GameObject& root = GameObject::Create("AdOverlay");
    // The overlay has to survive a scene change, or the ad would vanish without its callback being
    // called.
    Engine::Instance().Scenes().DontDestroyOnLoad(root);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer(SortingLayers::IndexOf("Overlay"));
    // Above the banner's order of 900 in the same sorting layer, so a full-screen ad covers the
    // banner.
    canvas.SetSortingOrder(1000);

    // The backdrop takes every tap, so nothing behind the ad reacts.
    Image& backdrop = RectTransform::CreateChild("Backdrop", root, {}, {10, 10})
                          .GetGameObject()
                          .AddComponent<Image>();
    backdrop.GetRectTransform().Stretch();
    if (_art.backdrop) backdrop.SetSprite(*_art.backdrop);
    backdrop.SetColor(Color(0.12f, 0.08f, 0.16f, 0.92f));
    Image& panel = RectTransform::CreateChild("Panel", root, {0, 80}, {860, 700})
                       .GetGameObject()
                       .AddComponent<Image>();
    if (_art.panel) panel.SetSprite(*_art.panel);

    const Color ink(0.36f, 0.22f, 0.36f, 1);
    bool rewarded = kind == AdKind::REWARDED;
    Label(panel.GetGameObject(), "AdTitle", {0, 180}, 64, ink)
        .SetText(rewarded ? "Rewarded ad" : "Advertisement");
    Label(panel.GetGameObject(), "AdBody", {0, 30}, 44, ink)
        .SetText("A short word from our sponsor");
    Text& countdown = Label(panel.GetGameObject(), "AdCountdown", {0, -150}, 48, ink);
    AdCountdown& timer = root.AddComponent<AdCountdown>();
    timer.Begin(_countdownSeconds, &countdown,
                rewarded ? "Reward earned: close the ad" : "Close the ad");

    Image& close = RectTransform::CreateChild("AdClose", root, {400, 620}, {140, 140})
                       .GetGameObject()
                       .AddComponent<Image>();
    if (_art.closeButton) close.SetSprite(*_art.closeButton);
    // The listener holds a Ref and tests it before use; if the countdown is gone, the ad counts as
    // not watched.
    Ref<AdCountdown> watched(timer);
    close.GetGameObject().AddComponent<Button>().OnClick().AddListener(
        [this, watched] { Close(watched && watched->Finished()); });
    _overlay = Ref<GameObject>(root);
}

void OverlayAdPresenter::ShowBanner(bool visible) {
    // Set before the early returns below, so the inset matches the request even when the banner is
    // already in the wanted state.
    ScreenInsets::SetBottom(visible ? BANNER_HEIGHT : 0);
    if (!visible) {
        if (GameObject* banner = _banner.Get()) GameObject::Destroy(*banner);
        _banner = Ref<GameObject>();
        return;
    }
    // A second request to show keeps the existing strip instead of stacking another on it.
    if (_banner) return;
    GameObject& root = GameObject::Create("AdBanner");
    Engine::Instance().Scenes().DontDestroyOnLoad(root);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer(SortingLayers::IndexOf("Overlay"));
    canvas.SetSortingOrder(900);
    // The anchors run from 0 to 1 across the parent, so a width of 0 means exactly the parent's
    // width. With the pivot and both anchors at the bottom, the strip rises BANNER_HEIGHT from the
    // lower edge.
    RectTransform& strip = RectTransform::CreateChild("Strip", root, {}, {0, BANNER_HEIGHT});
    strip.SetAnchorMin({0, 0});
    strip.SetAnchorMax({1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetAnchoredPosition({0, 0});
    Image& back = strip.GetGameObject().AddComponent<Image>();
    // The light ad panel, so the strip reads as an ad and not as part of the game.
    if (_art.panel) back.SetSprite(*_art.panel);
    Label(strip.GetGameObject(), "AdBannerText", {0, 0}, 44, Color(0.36f, 0.22f, 0.36f, 1))
        .SetText("Ad: a word from our sponsor");
    _banner = Ref<GameObject>(root);
}

void OverlayAdPresenter::Close(bool watchedToEnd) {
    if (!IsShowing()) return;
    if (GameObject* overlay = _overlay.Get()) GameObject::Destroy(*overlay);
    _overlay = Ref<GameObject>();
    // The callback is moved out and the member cleared before the call. IsShowing is then already
    // false inside the callback, which may show the next ad without closing this one twice or
    // having its new callback wiped afterwards.
    ClosedAction action = std::move(_onClosed);
    _onClosed = nullptr;
    action(watchedToEnd);
}

}  // namespace vb
