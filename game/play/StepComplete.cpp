/*
 * Runs the screen between two phases. Its start silences the step audio, plays the fanfare and
 * sets off the title, the doll's cheer and the delayed button separately, so a missing title or
 * doll does not hold back the button; the phase event is checked last. The click listener is
 * attached at creation, but the button is made interactable only when its slide ends. Continue
 * then goes through the host, which reloads the step at the unchanged counter.
 */
#include "game/play/StepComplete.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/UserData.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/DollReaction.h"
#include "game/play/StepHost.h"
#include "game/play/StepTemplates.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SFXManager.h"

namespace vb {

namespace {
constexpr float BUTTON_DELAY = 2.0f;
constexpr float BUTTON_SLIDE = 0.5f;
constexpr float TITLE_POP = 0.45f;
// The title pops once the camera has mostly pulled back from the last step's close-up, so it
// never lands on the doll's head.
constexpr float TITLE_DELAY = 0.6f;

// Null both when the rect is gone and when it carries no button, so callers need a single test.
Button* ButtonOf(const Ref<RectTransform>& rect) {
    RectTransform* r = rect.Get();
    return r ? r->GetComponent<Button>() : nullptr;
}
}  // namespace

void StepComplete::DeclareFields(Fields<StepComplete>& f) {
    f.Inherit<StepData>()
        .Field("_btnContinue", &StepComplete::_btnContinue)
        .Field("_buttonY", &StepComplete::_buttonY)
        .Field("_title", &StepComplete::_title);
}

void StepComplete::OnCreated() {
    _canvas = GetGameObject().GetComponentInChildren<Canvas>(true);
    if (Canvas* canvas = _canvas.Get()) canvas->SetCamera(Camera::Main());
    if (Button* button = ButtonOf(_btnContinue)) {
        // The listener holds a Ref instead of this, so a click finds null once the screen is gone
        // and does nothing.
        Ref<StepComplete> self(*this);
        button->OnClick().AddListener([self] {
            if (StepComplete* screen = self.Get()) screen->OnClickContinue();
        });
    }
}

void StepComplete::OnStart() {
    if (SFXManager* sound = SFXManager::Instance()) {
        sound->StopStepAudio();
        sound->PlaySound(Configs::SOUND_INDEX::END_STEP, 1);
    }
    // The button is usable after 2 + 0.5 = 2.5 s. The title has settled by 0.6 + 0.45 = 1.05 s,
    // before the button appears.
    StartRoutine(ShowAnimation());
    PopTitle();
    CheerDoll();
    CheckFirstTimeEvent();
}

void StepComplete::PopTitle() {
    RectTransform* title = _title.Get();
    if (!title) return;
    Transform& t = title->GetTransform();
    // Zeroed at once because the tween is delayed: without this the title would stand at its
    // authored size until the pop begins.
    t.SetLocalScale(Vector3::Zero());
    Tweens::Scale(t, 1.0f, TITLE_POP).SetEase(Ease::OUT_BACK).SetDelay(TITLE_DELAY);
}

void StepComplete::CheerDoll() {
    DollController* doll = Host().CurrentDoll();
    if (DollReaction* reaction = doll ? doll->GetComponent<DollReaction>() : nullptr)
        reaction->Cheer();
}

Routine StepComplete::ShowAnimation() {
    co_await Wait::Seconds(BUTTON_DELAY);
    // Resolved only after the wait, since the button may have gone in the meantime.
    RectTransform* rect = _btnContinue.Get();
    if (!rect) co_return;
    rect->GetGameObject().SetActive(true);
    Ref<RectTransform> target(*rect);
    Tweens::AnchorPosY(*rect, _buttonY, BUTTON_SLIDE).SetEase(Ease::OUT_SINE).OnComplete([target] {
        if (Button* button = ButtonOf(target)) button->SetInteractable(true);
    });
}

std::string StepComplete::FirstTimeEventFor(Configs::STEP_CATALOG phase) {
    switch (phase) {
        case Configs::STEP_CATALOG::SKIN_CARE:
            return "completed_skincare_doll_1";
        case Configs::STEP_CATALOG::MAKE_UP:
            return "completed_makeup_doll_1";
        case Configs::STEP_CATALOG::DRESS_UP:
            return "completed_clothes_doll_1";
        default:
            // UTILITIES, for one, ends here; the caller takes an empty name as nothing to log.
            return {};
    }
}

void StepComplete::CheckFirstTimeEvent() {
    const std::shared_ptr<const DollDataSO> data = Host().CurrentDollData();
    if (!data || !data->Sequence()) return;
    // The counter already stands on the first step of the phase being entered.
    auto step = data->Sequence()->GetStep(UserData::CurrentStep());
    if (!step) return;
    const std::string eventName = FirstTimeEventFor(StepTemplates::PhaseOf(*step));
    if (!eventName.empty()) CheckFirstTimeEvent(eventName);
}

void StepComplete::CheckFirstTimeEvent(const std::string& eventName) {
    // Without the analytics service the flag is kept, so the event is not lost for good.
    FirebaseManager* analytics = FirebaseManager::Instance();
    if (!analytics || !UserData::CheckFirstTimeCall(eventName)) return;
    // The event name doubles as the flag's key. Once cleared, a later call with the same name
    // returns at the check above.
    UserData::SetFirstTimeCall(eventName, false);
    analytics->LogEvent(eventName);
}

void StepComplete::OnClickContinue() {
    // The play goes on at once; the ad, when one is due, covers it.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterAds({}, false);
    CompleteStep();
}

// Unlike the base version, this neither logs the template's completion event nor asks for an
// advance: the counter already stands on the interrupted step, and advancing would skip it.
void StepComplete::CompleteStep() {
    Host().ResumeAfterCompletion();
}

}  // namespace vb
