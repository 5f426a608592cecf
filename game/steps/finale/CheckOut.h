#pragma once

#include <memory>
#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Canvas;
class DollController;
class DollDataSO;
class ParticleEmitter;

// The check-out: two rivals dressed at random from the doll's own lists slide in beside her,
// every doll's score counts up (the player's always highest), confetti and emoji burst and a
// Continue button pops up that starts the next doll, or returns to the lobby after the last.
// The root component of its step template; owned by the step object.
class CheckOut : public StepData {
public:
    static constexpr float RIVAL_X = 2.5f;
    static constexpr int RIVAL_MIN = 25, RIVAL_MAX = 64;
    static constexpr int PLAYER_MIN = 65, PLAYER_MAX = 99;

    static void DeclareFields(Fields<CheckOut>& fields);

    void OnClickContinue();

    DollController* Rival(int index) const;
    int RivalScore(int index) const;
    int PlayerScore() const { return _playerScore; }

protected:
    void OnCreated() override;
    // Replaces the base start: the rivals are dressed and the show runs.
    void OnStart() override;

private:
    void GenerateDolls();
    void DressRival(DollController& rival);
    void MoveIn();
    Routine DelayContinue();

    std::vector<Ref<DollController>> _botDoll;
    Ref<ParticleEmitter> _emoji;
    Ref<ParticleEmitter> _confeti;
    Ref<Canvas> _canvas;
    Ref<GameObject> _btnContinue;
    std::shared_ptr<const DollDataSO> _data;
    // The rivals' own faces and bodies, entry i for rival i.
    std::vector<AssetRef<Sprite>> _botHead;
    std::vector<AssetRef<Sprite>> _botBody;
    // Where each rival's score label sits on her, clear of the player's face.
    std::vector<Vector3> _botScorePosition;
    std::vector<int> _rivalScores;
    int _playerScore = 0;
    bool _isLeaving = false;
};

}  // namespace vb
