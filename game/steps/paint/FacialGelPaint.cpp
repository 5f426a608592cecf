/*
 * Ends the gel step that MaskPaintStep paints: when its OnUpdate finds enough points covered, the
 * override here silences the sound, puts the brush away and hands over to StepData.
 */
#include "game/steps/paint/FacialGelPaint.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "game/play/FocusPoint.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CareTool.h"

namespace vb {

void FacialGelPaint::DeclareFields(Fields<FacialGelPaint>& f) {
    // MaskPaintStep has no field declaration of its own, so its members are listed here, directly
    // on top of StepData's.
    f.Inherit<StepData>()
        .Field("_texture", &FacialGelPaint::_texture)
        .Field("_brush", &FacialGelPaint::_brush)
        .Field("_checkPoint", &FacialGelPaint::_checkPoint)
        .Field("_speed", &FacialGelPaint::_speed);
}

void FacialGelPaint::CompleteStep() {
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
    _isComplete = true;
    _enableTouch = false;
    CareTool::PutAway(_brush.Get(), GetTransform().Position());
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent("completed_gel");
    StepData::CompleteStep();
}

}  // namespace vb
