#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

class Camera;

// Keeps its object under the held pointer, in the world of a camera (the main camera unless
// one is set), and with HideWhenReleased shows its object's renderers only while the pointer
// is held: a brush stamp that paints only under the finger, a tool that follows it. Owned by
// its GameObject.
class PointerFollower : public Component {
public:
    void SetCamera(Camera* camera) { _camera.Reset(camera); }
    bool HideWhenReleased() const { return _hideWhenReleased; }
    void SetHideWhenReleased(bool hide) { _hideWhenReleased = hide; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowRenderers(bool show);

    Ref<Camera> _camera;
    bool _hideWhenReleased = true;
};

}  // namespace vb
