#include "game/ui/popups/ConfirmPopup.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UiSounds.h"

namespace vb {

namespace {
Ref<Button> ButtonOf(const Ref<GameObject>& object) {
    GameObject* o = object.Get();
    return Ref<Button>(o ? o->GetComponent<Button>() : nullptr);
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->SetText(text);
}
}  // namespace

void ConfirmPopup::DeclareFields(Fields<ConfirmPopup>& fields) {
    fields.Inherit<Popup>()
        .Field("_text", &ConfirmPopup::_text)
        .Field("_btnConfirm", &ConfirmPopup::_btnConfirm)
        .Field("_btnDecline", &ConfirmPopup::_btnDecline)
        .Field("_textConfirm", &ConfirmPopup::_textConfirm)
        .Field("_textDecline", &ConfirmPopup::_textDecline);
}

void ConfirmPopup::OnCreated() {
    Bind(ButtonOf(_btnConfirm), [this] { OnClickYes(); });
    Bind(ButtonOf(_btnDecline), [this] { OnClickNo(); });
}

void ConfirmPopup::ShowConfirmPopup(const std::string& text, std::function<void()> accept,
                                    std::function<void()> decline, const std::string& textConfirm,
                                    const std::string& textDecline) {
    SetLabel(_text, text);
    if (GameObject* yes = _btnConfirm.Get()) yes->SetActive(static_cast<bool>(accept));
    if (GameObject* no = _btnDecline.Get()) no->SetActive(static_cast<bool>(decline));
    SetLabel(_textConfirm, textConfirm);
    SetLabel(_textDecline, textDecline);
    _acceptCallBack = std::move(accept);
    _declineCallBack = std::move(decline);
    _answered = false;
}

void ConfirmPopup::OnClickYes() {
    Answer(_acceptCallBack);
}

void ConfirmPopup::OnClickNo() {
    Answer(_declineCallBack);
}

void ConfirmPopup::Answer(const std::function<void()>& action) {
    // One answer per showing: the second tap of a double tap, or a tap during the hide, is
    // not a second answer.
    if (_answered) return;
    _answered = true;
    // A copy: the action may open this popup again with new actions.
    if (std::function<void()> run = action) run();
    PlayButtonSound();
    // Asked again by its own action (a retry that still fails): it stays, with the new question.
    if (!_answered) return;
    HideNow();
}

}  // namespace vb
