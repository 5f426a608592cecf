#pragma once

#include "game/core/Singleton.h"

namespace vb {

// Switches the screen between the lobby view and the play view. A minimal version: the lobby
// work completes it with these operations.
class MainView : public Singleton<MainView> {
public:
    void ShowLobby();
    void ShowGamePlay(int dollIndex);
    void ClickClear();
};

}  // namespace vb
