#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Canvas;
class RectTransform;

// The completion screen the play controller inserts when the play moves forward into a new
// phase: a fanfare, the phase's one-time analytics event, a continue button that slides in
// after 2 s and, on continue, a possible interstitial and the step it interrupted. A step of
// the UTILITIES phase; owned by the step parent until its continue button is used.
class StepComplete : public StepData {
public:
    static void DeclareFields(Fields<StepComplete>& fields);

    void OnClickContinue();
    // Reloads the step at the current counter without advancing it.
    void CompleteStep() override;

    // The one-time analytics event for entering a step of `phase`; empty when there is none.
    static std::string FirstTimeEventFor(Configs::STEP_CATALOG phase);

protected:
    void OnCreated() override;
    // Replaces the base start: no revisit rule, the fanfare instead.
    void OnStart() override;

private:
    Routine ShowAnimation();
    void PopTitle();
    // The doll cheers at the end of the phase she has just been through.
    void CheerDoll();
    void CheckFirstTimeEvent();
    static void CheckFirstTimeEvent(const std::string& eventName);

    Ref<RectTransform> _btnContinue;
    // Where the button comes to rest: the anchored y it slides to.
    float _buttonY = -425.0f;
    // The banner with the title, popped in when the screen opens; optional.
    Ref<RectTransform> _title;
    Ref<Canvas> _canvas;
};

}  // namespace vb
