/*
 * Holds the per-frame brush logic and the coverage rule for the painting steps, which keep the
 * count and the points themselves.
 */
#include "game/steps/paint/PaintBrush.h"

#include "engine/core/Input.h"
#include "game/play/FocusPoint.h"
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

bool PaintBrush::IsCovered(int count, const std::vector<Ref<FocusPoint>>& points) {
    // With 10 points, 8 touches are enough. The cast keeps the subtraction signed: one point gives
    // -1 rather than a huge unsigned number.
    return count >= static_cast<int>(points.size()) - 2;
}

void PaintBrush::Touch(FocusPoint& point, bool enableTouch, int& count) {
    if (!enableTouch) return;
    ++count;
    point.GetGameObject().SetActive(false);
}

}  // namespace vb
