#pragma once

#include <functional>

#include "engine/services/AdMediation.h"

namespace vb {

// Puts a full-screen ad in front of the game until the player closes it; the ad stand-in calls
// it. `onClosed(true)` means the ad was watched to its end (a rewarded ad earns its reward),
// `onClosed(false)` that the player closed it early. Owned by LocalAdMediation.
class AdPresenter {
public:
    using ClosedAction = std::function<void(bool watchedToEnd)>;

    virtual ~AdPresenter() = default;
    virtual void Show(AdKind kind, ClosedAction onClosed) = 0;
    [[nodiscard]] virtual bool IsShowing() const = 0;
    // Closes the ad on screen as the player would (scripts and tests use it); no ad, no effect.
    virtual void Close(bool watchedToEnd) = 0;
    // Shows or takes away the banner strip at the bottom of the screen.
    virtual void ShowBanner(bool /*visible*/) {}
};

}  // namespace vb
