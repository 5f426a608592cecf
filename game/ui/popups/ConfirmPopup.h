#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/Popup.h"

namespace vb {

class Text;

// The yes/no question of the game: the text, a confirm and a decline button shown only for
// the actions given, each running its action before the popup hides. The first tap counts,
// even during the fade-in; later taps of the same showing do nothing. Made and reused by
// UIManager.
class ConfirmPopup : public Popup {
public:
    static void DeclareFields(Fields<ConfirmPopup>& fields);

    void ShowConfirmPopup(const std::string& text, std::function<void()> accept,
                          std::function<void()> decline, const std::string& textConfirm = "YES",
                          const std::string& textDecline = "NO");
    void OnClickYes();
    void OnClickNo();
    // The back key declines.
    void OnBack() override { OnClickNo(); }

protected:
    void OnCreated() override;

private:
    Ref<Text> _text;
    Ref<GameObject> _btnConfirm;
    Ref<GameObject> _btnDecline;
    Ref<Text> _textConfirm;
    Ref<Text> _textDecline;
    std::function<void()> _acceptCallBack;
    std::function<void()> _declineCallBack;
    bool _answered = false;

    void Answer(const std::function<void()>& action);
};

}  // namespace vb
