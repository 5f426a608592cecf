#pragma once

#include <string>

#include "engine/animation/BezierPath.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace vb {

template <class T>
class Fields;

// The pointing hand a step template can carry: the first time the player meets it, the hand
// tilts up, taps and traces its path, pauses and repeats until the first press while no popup
// is open. Shown once per installation: the flag is stored under the parent object's name as
// soon as the guide is created. Owned by its object inside the step.
class Tutorial : public Component {
public:
    enum class TUTORIAL_ACTION { TOUCH_MOVE = 0, DRAG = 1 };

    static constexpr float TILT_DEGREES = -25.0f;
    static constexpr float TAP_SECONDS = 0.5f;

    static void DeclareFields(Fields<Tutorial>& fields);

    // The preferences key of a guide: its parent's name (its own when it has none).
    std::string Key() const;
    bool IsValid() const { return _isValid; }
    float DistantCovered() const { return _distantCovered; }
    GameObject* Hand() const { return _hand.Get(); }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void TouchAndMove(float delay);
    Routine MoveAlongPath();
    void PlaceHand(float distance);
    void Dismiss();

    float _speed = 4.0f;
    Ref<GameObject> _hand;
    Ref<BezierPath> _path;
    EndOfPath _loopInstruction = EndOfPath::STAY;
    float _delayStart = 1.0f;
    float _delayLoop = 0.5f;
    float _distantCovered = 0;
    bool _isValid = false;
};

}  // namespace vb
