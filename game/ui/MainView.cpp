#include "game/ui/MainView.h"

namespace vb {

void MainView::ShowLobby() {}
void MainView::ShowGamePlay(int) {}
void MainView::ClickClear() {}

}  // namespace vb
