/*
 * Works out one frame of a stroke from the pointer state alone and keeps nothing between calls, so
 * the caller must run it every frame while painting.
 */
#include "game/steps/paint/PaintBrush.h"

#include "engine/core/Input.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CareTool.h"

namespace vb {

bool PaintBrush::Stroke(Transform* brush, Camera* camera, float speed) {
    if (Input::IsPointerHeld()) {
        CareTool::Glide(brush, camera, speed);
        SFXManager* sound = SFXManager::Instance();
        if (sound && !sound->IsPlaying()) sound->PlayStepAudio(Configs::SOUND_INDEX::GEL_PAINT);
        return false;
    }
    return Input::IsPointerReleased();
}

}  // namespace vb
