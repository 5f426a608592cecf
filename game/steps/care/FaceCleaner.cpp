/*
 * Supplies the brush's part of a wiping step: its field names for the template, and a stroke that
 * moves the brush and keeps the cleaning sound going.
 */
#include "game/steps/care/FaceCleaner.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "game/play/FocusPoint.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CareTool.h"

namespace vb {

void FaceCleaner::DeclareFields(Fields<FaceCleaner>& f) {
    f.Inherit<StepData>()
        .Field("_brush", &FaceCleaner::_tool)
        .Field("_mainTexture", &FaceCleaner::_mainTexture)
        .Field("_speed", &FaceCleaner::_speed);
    CheckPoints::DeclareField(f, &FaceCleaner::_checks);
}

void FaceCleaner::Stroke() {
    CareTool::Glide(_tool.Get(), _mainCamera.Get(), _speed);
    SFXManager* sound = SFXManager::Instance();
    // Started only when the step channel is silent, so a stroke in progress doesn't restart the
    // clip.
    if (sound && !sound->IsPlaying()) sound->PlayStepAudio(Configs::SOUND_INDEX::CLEAN_FACE);
}

}  // namespace vb
