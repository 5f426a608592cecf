#pragma once

#include "game/core/Configs.h"
#include "game/core/Singleton.h"

namespace vb {

// Moves and zooms the main camera between the framings. A minimal version: the camera work
// completes it with this operation.
class CameraFocus : public Singleton<CameraFocus> {
public:
    void FocusCamera(Configs::CAMERA_FOCUS focusPoint, bool isSnap);
};

}  // namespace vb
