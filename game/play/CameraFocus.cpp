#include "game/play/CameraFocus.h"

namespace vb {

void CameraFocus::FocusCamera(Configs::CAMERA_FOCUS, bool) {}

}  // namespace vb
