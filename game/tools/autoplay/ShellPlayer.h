#pragma once

#include <string>

namespace vb {

struct AutoPlayContext;

// Plays what lies around the steps: closes ads once they can be closed, answers popups (yes to
// the confirmation the player itself asked for, otherwise the way out), and in the lobby runs
// an errand now and then (settings, the album, a look along the carousel) before pressing Play
// on the doll in the middle. Owned by the built-in player.
class ShellPlayer {
public:
    // Whether the player wants to accept the next confirmation (it pressed Home or Play).
    void ExpectConfirmation() { _accept = true; }

    // True when an ad or a popup is on screen; the hand then deals with it.
    bool HandleOverlays(AutoPlayContext& context, double now);
    static bool LobbyShown();
    // A new visit to the lobby starts (its errand comes first).
    void EnterLobby(double now);
    void PlayLobby(AutoPlayContext& context, double now);
    const std::string& Waiting() const { return _waiting; }

private:
    bool HandleAd(AutoPlayContext& context, double now);
    void HandlePopup(AutoPlayContext& context, double now);
    void RunErrand(AutoPlayContext& context);

    bool _accept = false;
    double _adSince = -1;
    double _popupSince = -1;
    double _lobbySince = 0;
    int _lobbyVisits = 0;
    bool _errandDone = false;
    bool _lookedAhead = false;
    std::string _waiting;
};

}  // namespace vb
