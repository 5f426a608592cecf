#pragma once

#include <functional>
#include <string>

namespace vb {

class DollController;

// What a step may ask of the play and the shell around it (moving on, the doll in play, the
// analytics, a question, the loading overlay, the lobby, the celebration of a finished doll), so
// that steps never name the controller's or the interface's classes. Each ask does nothing when
// the play or the shell is not there (a step alone in a test).
class StepHost {
public:
    // The step on screen is done: the play moves on to the next one.
    static void CompleteStep();
    // The doll in play, or null.
    static DollController* CurrentDoll();
    // The step's state changed: the next and back buttons follow it.
    static void UpdateNavigation();
    static void LogEvent(const std::string& name);
    static void AskConfirm(const std::string& text, std::function<void()> accept,
                           std::function<void()> decline, const std::string& textConfirm,
                           const std::string& textDecline);
    // A load is coming: the loading overlay's pictures are made ahead.
    static void PrepareLoading();
    static void ShowLobby();
    // The photo is the number of the one saved of the doll just finished.
    static void CelebrateDoll(int photo);
};

}  // namespace vb
