#pragma once

#include <functional>
#include <string>

namespace vb {

// What a step may ask of the shell around the play (a question, the loading overlay, the lobby,
// the celebration of a finished doll), so that steps never name the interface's classes. Each
// ask does nothing when the shell is not there (a step alone in a test).
class StepHost {
public:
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
