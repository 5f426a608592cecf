#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/services/AdPresenter.h"

namespace vb {

class GameObject;
struct Sprite;

// Shows the stand-in's ads as the player meets them: a full-screen overlay above everything,
// with a countdown and a close button ("AdClose"). Closing before the countdown ends means the
// ad was not watched (a rewarded ad then earns nothing). Owned by LocalAdMediation.
class OverlayAdPresenter : public AdPresenter {
public:
    struct Art {
        std::shared_ptr<const Sprite> backdrop;  // stretched over the screen, tinted dark
        std::shared_ptr<const Sprite> panel;
        std::shared_ptr<const Sprite> closeButton;
    };

    OverlayAdPresenter(Art art, float countdownSeconds)
        : _art(std::move(art)), _countdownSeconds(countdownSeconds) {}

    void Show(AdKind kind, ClosedAction onClosed) override;
    [[nodiscard]] bool IsShowing() const override { return static_cast<bool>(_onClosed); }
    void Close(bool watchedToEnd) override;
    // The banner: a strip across the bottom that the interface keeps clear of.
    void ShowBanner(bool visible) override;
    [[nodiscard]] bool IsBannerShown() const { return static_cast<bool>(_banner); }

    static constexpr float BANNER_HEIGHT = 150;  // reference pixels, as a phone's smart banner

private:
    void Build(AdKind kind);

    Art _art;
    float _countdownSeconds;
    ClosedAction _onClosed;
    Ref<GameObject> _overlay;
    Ref<GameObject> _banner;
};

}  // namespace vb
