/*
 * Shows the player's doll beside two rivals with random outfits and scores, then leads on to the
 * next doll. OnStart reads _data first because DressRival picks the outfits from it; after that
 * GenerateDolls prepares the rivals and MoveIn slides them in and gives out the scores.
 * DelayContinue follows with the confetti, the win sound and at last the continue button.
 * OnClickContinue chooses the way out from the current doll's number and from whether she counts
 * as finished.
 */
#include "game/steps/finale/CheckOut.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/UserData.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/ItemWearableSO.h"
#include "game/play/StepHost.h"
#include "game/services/SFXManager.h"

namespace vb {

namespace {
using Slot = Configs::WEARABLE_SLOT;

constexpr float SLIDE_TIME = 1.0f;
constexpr float BURST_DELAY = 0.75f;
constexpr float CONTINUE_DELAY = 1.25f;
constexpr float POP_TIME = 1.0f;
constexpr int LAST_DOLL = 7;
constexpr int RIVALS = 2;
constexpr const char* SCORE_LABEL = "ScoreCanvas";

void PlaySound(Configs::SOUND_INDEX sound) {
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound, 1);
}
}  // namespace

void CheckOut::DeclareFields(Fields<CheckOut>& f) {
    f.Inherit<StepData>()
        .Field("_botDoll", &CheckOut::_botDoll)
        .Field("_emoji", &CheckOut::_emoji)
        .Field("_confeti", &CheckOut::_confeti)
        .Field("_btnContinue", &CheckOut::_btnContinue)
        .Field("_botHead", &CheckOut::_botHead)
        .Field("_botBody", &CheckOut::_botBody)
        .Field("_botScorePosition", &CheckOut::_botScorePosition);
}

void CheckOut::OnCreated() {
    Button* button = _btnContinue ? _btnContinue->GetComponent<Button>() : nullptr;
    if (!button) return;
    Ref<CheckOut> self(*this);
    button->OnClick().AddListener([self] {
        if (CheckOut* step = self.Get()) step->OnClickContinue();
    });
}

void CheckOut::OnStart() {
    _data = Host().CurrentDollData();
    // Continue is the only way on: going back would let the same doll be finished twice.
    Host().HideNavigation();
    _canvas = GetGameObject().GetComponentInChildren<Canvas>(true);
    if (Canvas* canvas = _canvas.Get()) canvas->SetCamera(Camera::Main());
    GenerateDolls();
    MoveIn();
    // Continue loads the next doll behind the overlay.
    if (UserData::CurrentDoll() <= LAST_DOLL) Host().PrepareLoading();
}

DollController* CheckOut::Rival(int index) const {
    // Null stands both for an index past the list and for a doll that has gone, so the loops up to
    // RIVALS also work with a shorter _botDoll.
    if (index < 0 || index >= static_cast<int>(_botDoll.size())) return nullptr;
    return _botDoll[static_cast<size_t>(index)].Get();
}

int CheckOut::RivalScore(int index) const {
    if (index < 0 || index >= static_cast<int>(_rivalScores.size())) return 0;
    return _rivalScores[static_cast<size_t>(index)];
}

void CheckOut::GenerateDolls() {
    for (int i = 0; i < RIVALS; ++i) {
        DollController* rival = Rival(i);
        if (!rival) continue;
        const size_t k = static_cast<size_t>(i);
        // Heads, bodies and label positions are separate lists, and each may be shorter than the
        // number of rivals. A rival without both a head and a body keeps the skin she has, and is
        // still dressed.
        if (k < _botHead.size() && k < _botBody.size())
            rival->CreateDollSkin(_botHead[k], _botBody[k]);
        Transform* label = rival->GetTransform().Find(SCORE_LABEL);
        if (label && k < _botScorePosition.size()) label->SetLocalPosition(_botScorePosition[k]);
        DressRival(*rival);
        rival->LockDoll(false);
    }
}

void CheckOut::DressRival(DollController& rival) {
    if (!_data) return;
    bool isDress = false;
    // Walks the slots in enum order. BODY_UPPER has to come before BODY_LOWER there, or isDress
    // would still be false when the lower slot is reached and a skirt would be put under a dress.
    for (int s = static_cast<int>(Slot::CHEEK); s <= static_cast<int>(Slot::HAND); ++s) {
        const auto slot = static_cast<Slot>(s);
        // A dress covers the lower slot.
        if (slot == Slot::BODY_LOWER && isDress) continue;
        // Every entry, also those the catalog does not offer.
        const auto& list = _data->GetListItem(slot);
        if (list.empty()) continue;
        // The upper end is left out of the range, so a list of 4 gives an index from 0 to 3. The
        // check for an empty list above keeps the range from being empty.
        const auto& item =
            list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
        // An empty entry leaves the slot as it was. For BODY_UPPER isDress then stays false, so
        // the lower slot is still dressed.
        if (!item) continue;
        rival.CreateSlotVisual(item, false, false);
        if (slot == Slot::BODY_UPPER) isDress = item->IsSkirt();
    }
}

void CheckOut::MoveIn() {
    _rivalScores.clear();
    for (int i = 0; i < RIVALS; ++i) {
        DollController* rival = Rival(i);
        if (!rival) continue;
        // The rivals end at mirrored places, rival 0 at -RIVAL_X and rival 1 at RIVAL_X, which
        // leaves the middle to the player's doll.
        const float x = i == 0 ? -RIVAL_X : RIVAL_X;
        Tweens::MoveX(rival->GetTransform(), x, SLIDE_TIME).SetEase(Ease::OUT_SINE);
        // The + 1 lets RIVAL_MAX itself come up, as the range leaves out its upper end; the
        // player's score below is drawn the same way.
        _rivalScores.push_back(Random::Range(RIVAL_MIN, RIVAL_MAX + 1));
        rival->InitScore(_rivalScores.back());
    }
    _playerScore = Random::Range(PLAYER_MIN, PLAYER_MAX + 1);
    if (DollController* doll = Host().CurrentDoll()) {
        doll->InitScore(_playerScore);
        doll->SetDollOffset();
    }
    StartRoutine(DelayContinue());
    PlaySound(Configs::SOUND_INDEX::NUMBER_RUN);
}

Routine CheckOut::DelayContinue() {
    // The burst starts 0.75 seconds in, while the one-second slide is still running. The button
    // follows 1.25 seconds later, 2 seconds after MoveIn and so well after the rivals have
    // stopped.
    co_await Wait::Seconds(BURST_DELAY);
    if (ParticleEmitter* confetti = _confeti.Get()) confetti->Play();
    if (ParticleEmitter* emoji = _emoji.Get()) {
        emoji->GetGameObject().SetActive(true);
        emoji->Play();
    }
    PlaySound(Configs::SOUND_INDEX::WIN);
    co_await Wait::Seconds(CONTINUE_DELAY);
    GameObject* button = _btnContinue.Get();
    if (!button) co_return;
    button->SetActive(true);
    // Shrunk to nothing in the same step that activates it, so it is not drawn at full size before
    // the pop. OUT_BACK then carries it slightly past full size before it settles.
    button->GetTransform().SetLocalScale(Vector3::Zero());
    Tweens::Scale(button->GetTransform(), 1.0f, POP_TIME).SetEase(Ease::OUT_BACK);
}

void CheckOut::OnClickContinue() {
    // A second tap would start the next doll twice or move the play back by two steps.
    if (_isLeaving) return;
    _isLeaving = true;
    PlaySound(Configs::SOUND_INDEX::BUTTON);
    // Doll 7 still goes on to the checks below. From 8 on the lobby opens instead, which matches
    // OnStart, where no loading is prepared for those numbers.
    if (UserData::CurrentDoll() > LAST_DOLL) {
        Host().ShowLobby();
        return;
    }
    // A doll her photo step never finished (a save from an older version) goes back to it:
    // starting her again would bring her straight back here.
    if (!Host().IsDollFinished()) {
        Host().Navigate(-1);
        return;
    }
    // The doll just photographed is celebrated while the next one loads behind.
    if (Host().DollPhoto() >= 0) Host().CelebrateDoll(Host().DollPhoto());
    // Runs with or without a photo: a doll whose photo number is below 0 skips the celebration,
    // and the play still moves on.
    Host().StartDoll();
}

}  // namespace vb
