/*
 * Decides the next gesture outside the steps from what is on screen and from a few timers and
 * flags. HandleOverlays looks for an ad first, then for a popup, and returns true while either one
 * holds the screen. EnterLobby has to be called at the start of a lobby visit, because PlayLobby
 * measures its settling time and picks its errand from what is set there. Each call queues at most
 * one tap and ends with a pause, so longer sequences are spread over several calls through the
 * flags.
 */
#include "game/tools/autoplay/ShellPlayer.h"

#include <optional>

#include "engine/core/InputCapture.h"
#include "game/tools/autoplay/AutoPlayContext.h"
#include "game/tools/autoplay/ScreenSight.h"

namespace vb {

namespace {
constexpr double AD_LOOK_SECONDS = 1.0;
constexpr double POPUP_SETTLE_SECONDS = 0.8;
constexpr double LOBBY_SETTLE_SECONDS = 1.5;
constexpr float LOOK_SECONDS = 0.25f;
constexpr float AFTER_TAP_SECONDS = 0.8f;
// The ways out of a popup the player did not ask for, in the order a person would try them.
constexpr const char* WAYS_OUT[] = {"BtnClose", "BtnOk", "BtnCancel", "BtnNo"};
}  // namespace

bool ShellPlayer::HandleOverlays(AutoPlayContext& context, double now) {
    if (HandleAd(context, now)) return true;
    // Captured input is the sign of a popup; once it is free the timer goes back to -1, so the
    // next popup gets its full settling time.
    if (!InputCapture::IsCaptured()) {
        _popupSince = -1;
        return false;
    }
    HandlePopup(context, now);
    return true;
}

bool ShellPlayer::HandleAd(AutoPlayContext& context, double now) {
    // The countdown counts as an ad too, so the timer starts with whichever element shows first
    // and resets only when both are gone.
    if (!ScreenSight::Visible("AdClose") && !ScreenSight::Visible("AdCountdown")) {
        _adSince = -1;
        return false;
    }
    if (_adSince < 0) _adSince = now;
    std::optional<Vector2> close = ScreenSight::Tappable("AdClose");
    // Even a button that can be pressed at once is left until the ad has been up for a second.
    if (close && now - _adSince >= AD_LOOK_SECONDS) {
        _waiting = "the ad to close";
        context.hand.Tap(*close);
        context.hand.Pause(AFTER_TAP_SECONDS);
    } else {
        _waiting = "the ad's close button";
        context.hand.Pause(LOOK_SECONDS);
    }
    return true;
}

void ShellPlayer::HandlePopup(AutoPlayContext& context, double now) {
    if (_popupSince < 0) _popupSince = now;
    _waiting = "a way out of the popup";
    // A popup ignores taps while it pops in.
    if (now - _popupSince < POPUP_SETTLE_SECONDS) {
        context.hand.Pause(LOOK_SECONDS);
        return;
    }
    if (_accept) {
        if (auto yes = ScreenSight::Tappable("BtnYes")) {
            // One expectation is worth one yes: the flag is cleared with the tap, so a later popup
            // is dismissed instead. While BtnYes cannot be pressed the flag stays set and the ways
            // out are tried.
            _accept = false;
            context.hand.Tap(*yes);
            context.hand.Pause(AFTER_TAP_SECONDS);
            return;
        }
    }
    for (const char* name : WAYS_OUT) {
        if (auto at = ScreenSight::Tappable(name)) {
            context.hand.Tap(*at);
            context.hand.Pause(AFTER_TAP_SECONDS);
            return;
        }
    }
    context.hand.Pause(LOOK_SECONDS);
}

bool ShellPlayer::LobbyShown() {
    // Visible, not Tappable: the lobby counts as shown even when its Play button cannot be
    // pressed.
    return ScreenSight::Visible("BtnPlay").has_value();
}

void ShellPlayer::EnterLobby(double now) {
    _lobbySince = now;
    // Counted before the errand is chosen, so the first visit has number 1.
    ++_lobbyVisits;
    _errandDone = false;
    _lookedAhead = false;
    _accept = false;
}

void ShellPlayer::PlayLobby(AutoPlayContext& context, double now) {
    if (now - _lobbySince < LOBBY_SETTLE_SECONDS) {
        _waiting = "the lobby to settle";
        context.hand.Pause(LOOK_SECONDS);
        return;
    }
    if (!_errandDone) {
        // Marked done before it runs, so an errand whose button cannot be pressed is skipped and
        // not tried again this visit.
        _errandDone = true;
        RunErrand(context);
        return;
    }
    if (_lookedAhead) {
        // The way back is also tried just once; without a pressable BtnPrev the call goes on to
        // Play.
        _lookedAhead = false;
        if (auto prev = ScreenSight::Tappable("BtnPrev")) {
            context.hand.Pause(0.5f);
            context.hand.Tap(*prev);
            context.hand.Pause(AFTER_TAP_SECONDS);
            return;
        }
    }
    if (auto play = ScreenSight::Tappable("BtnPlay")) {
        _waiting = "the doll to load after Play";
        // Playing another doll than the saved one asks first.
        _accept = true;
        context.hand.Tap(*play);
        context.hand.Pause(AFTER_TAP_SECONDS);
        return;
    }
    _waiting = "the Play button";
    context.hand.Pause(LOOK_SECONDS);
}

// Visit 1 opens the settings, visit 2 the album, visit 3 (3 % 3 = 0) turns the carousel, and visit
// 4 starts over.
void ShellPlayer::RunErrand(AutoPlayContext& context) {
    GestureQueue& hand = context.hand;
    // Settings, the album and the carousel in turn, one errand a visit.
    switch (_lobbyVisits % 3) {
        case 1:
            if (auto at = ScreenSight::Tappable("BtnSetting")) hand.Tap(*at);
            break;
        case 2:
            if (auto at = ScreenSight::Tappable("BtnAlbum")) hand.Tap(*at);
            break;
        default:
            // A look at the next doll; back to the middle one on the next turn.
            if (auto next = ScreenSight::Tappable("BtnNext")) {
                hand.Tap(*next);
                _lookedAhead = true;
            }
            break;
    }
    hand.Pause(AFTER_TAP_SECONDS);
}

}  // namespace vb
