#include "game/play/StepData.h"

#include "engine/content/Fields.h"
#include "game/core/UserData.h"
#include "game/play/GamePlay.h"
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
        .Field("_icon", &StepData::_icon);
}

bool StepData::IsRevisit() {
    return UserData::CurrentStep() < UserData::LatestStep();
}

void StepData::CompleteStep() {
    if (GamePlay* play = GamePlay::Instance()) play->CompleteStep(false);
}

void StepData::OnStart() {
    _isComplete = IsRevisit();
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
}

}  // namespace vb
