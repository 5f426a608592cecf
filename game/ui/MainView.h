#pragma once

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace vb {

class GamePlay;
class Lobby;
template <class T>
class Fields;

// Switches the screen between the lobby view and the play view, the single entry point for
// both directions; exactly one of the two views is active. A scene service of the main scene.
class MainView : public Singleton<MainView> {
public:
    static void DeclareFields(Fields<MainView>& fields);

    void ShowLobby();
    void ShowGamePlay(int dollIndex);
    // Starts making the play view's interface pictures at the densities its first frame draws
    // them at, while the lobby shows: the tap on Play then finds them made. How many were
    // asked for.
    int PreparePlayPictures();
    // Deletes every key of the preferences store; nothing is reloaded.
    void ClickClear();

    GamePlay* GetGamePlay() const { return _gamePlay.Get(); }
    Lobby* GetLobby() const { return _lobby.Get(); }

private:
    Ref<GamePlay> _gamePlay;
    Ref<Lobby> _lobby;
};

}  // namespace vb
