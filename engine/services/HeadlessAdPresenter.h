#pragma once

#include <cstdint>

#include "engine/services/AdPresenter.h"

namespace vb {

class ServiceQueue;

// The presenter of headless runs and tests: nothing is drawn; the ad closes itself, watched to
// its end, after a settable number of seconds (negative: it waits for Close). Owned by
// LocalAdMediation until the interface installs its overlay.
class HeadlessAdPresenter : public AdPresenter {
public:
    HeadlessAdPresenter(ServiceQueue& queue, float autoCloseSeconds)
        : _queue(queue), _autoCloseSeconds(autoCloseSeconds) {}

    void Show(AdKind kind, ClosedAction onClosed) override;
    [[nodiscard]] bool IsShowing() const override { return static_cast<bool>(_onClosed); }
    void Close(bool watchedToEnd) override;

    void SetAutoCloseSeconds(float seconds) { _autoCloseSeconds = seconds; }
    [[nodiscard]] AdKind ShownKind() const { return _kind; }
    [[nodiscard]] int ShowCount() const { return _showCount; }

private:
    ServiceQueue& _queue;
    float _autoCloseSeconds;
    ClosedAction _onClosed;
    AdKind _kind = AdKind::INTERSTITIAL;
    uint64_t _showId = 0;
    int _showCount = 0;
};

}  // namespace vb
