/*
 * Supplies the shared start and finish of a step. The start settles whether the step already
 * counts as done by comparing the saved counters; the finish reports to the host, either directly
 * or after the tool is hidden and the sparkle has had its second.
 */
#include "game/play/StepData.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "game/core/UserData.h"
#include "game/doll/DollController.h"
#include "game/play/PlayHost.h"
#include "game/services/SFXManager.h"

namespace vb {

void StepData::DeclareFields(Fields<StepData>& f) {
    f.Field("_stepCatalog", &StepData::_stepCatalog)
        .Field("_focusPoint", &StepData::_focusPoint)
        .Field("_designatedPosition", &StepData::_designatedPosition)
        .Field("_isEnableCatalog", &StepData::_isEnableCatalog)
        .Field("_isDirty", &StepData::_isDirty)
        .Field("_isFacialHair", &StepData::_isFacialHair)
        .Field("_isFacialGel", &StepData::_isFacialGel)
        .Field("_isHairTucked", &StepData::_isHairTucked)
        .Field("_icon", &StepData::_icon)
        .Field("_completedEvent", &StepData::_completedEvent);
}

StepHost& StepData::Host() const {
    return _host ? *_host : PlayHost::Shared();
}

// Current 2 with latest 5 is a revisit; equal counters mean the step is being played for the first
// time.
bool StepData::IsRevisit() {
    return UserData::CurrentStep() < UserData::LatestStep();
}

void StepData::CompleteStep() {
    // Logged before the host is asked to advance, because this object and its event name go with
    // the step.
    if (!_completedEvent.empty()) Host().LogEvent(_completedEvent);
    Host().CompleteStep();
}

void StepData::Sparkle() {
    if (DollController* doll = Host().CurrentDoll())
        doll->ShowBlinkEffect(GetTransform().Position());
}

void StepData::PutToolAway(Transform* tool) {
    if (tool) tool->GetGameObject().SetActive(false);
    Sparkle();
}

Routine StepData::FinishWithSparkle(Transform* tool) {
    PutToolAway(tool);
    // Leaves the sparkle time to be seen before the step is removed.
    co_await Wait::Seconds(1);
    CompleteStep();
}

void StepData::OnStart() {
    _isComplete = IsRevisit();
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
}

}  // namespace vb
