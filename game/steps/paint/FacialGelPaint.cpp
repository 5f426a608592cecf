/*
 * Gives MaskPaintStep its template fields and its ending: the base's OnUpdate calls the
 * CompleteStep here once the check points are covered.
 */
#include "game/steps/paint/FacialGelPaint.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "game/play/FocusPoint.h"
#include "game/play/StepHost.h"
#include "game/services/SFXManager.h"

namespace vb {

void FacialGelPaint::DeclareFields(Fields<FacialGelPaint>& f) {
    f.Inherit<StepData>()
        .Field("_texture", &FacialGelPaint::_texture)
        .Field("_brush", &FacialGelPaint::_brush)
        .Field("_speed", &FacialGelPaint::_speed);
    CheckPoints::DeclareField(f, &FacialGelPaint::_checks);
}

void FacialGelPaint::CompleteStep() {
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
    _isComplete = true;
    // Disabled before the play advances, because the base's OnUpdate tests this flag and could
    // otherwise finish the step twice.
    _checks.Enable(false);
    PutToolAway(_brush.Get());
    Host().LogEvent("completed_gel");
    StepData::CompleteStep();
}

}  // namespace vb
