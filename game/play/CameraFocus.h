#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene2d/CameraPose.h"
#include "game/core/Configs.h"
#include "game/core/Singleton.h"

namespace vb {

template <class T>
class Fields;
class Camera;

// Glides and zooms the main orthographic camera between the game's framings, one per
// CAMERA_FOCUS value, zooming out a little on screens wider than 9:16. A scene service on the
// main camera's own object.
class CameraFocus : public Singleton<CameraFocus> {
public:
    static constexpr int FRAMING_COUNT = static_cast<int>(Configs::CAMERA_FOCUS::EAR) + 1;
    static constexpr float CAMERA_Z = -10;
    static constexpr float WIDE_SCREEN_OFFSET = 1.5f;
    // Reference pixels of the bar along the bottom (the catalog) that a banner pushes up, on
    // the screen the framings are made for; the play interface scales with the screen's width.
    static constexpr float BOTTOM_BAR = 620;
    static constexpr Vector2 DESIGN_SCREEN{1080, 1920};

    static void DeclareFields(Fields<CameraFocus>& fields);

    void FocusCamera(Configs::CAMERA_FOCUS focusPoint, bool isSnap);
    // Whether the step in play shows the catalog: it grows with the screen's width, so on a
    // tablet the framing makes room for it; a change glides to the same framing made anew.
    void SetCatalogShown(bool shown) { _catalogShown = shown; }

    Configs::CAMERA_FOCUS CurrentFocus() const { return _currentFocus; }
    bool IsFocusing() const { return _isFocusing; }
    float Offset() const { return _offSet; }
    // The framing of a value as content gives it: camera x, y and orthographic size.
    Vector3 Framing(Configs::CAMERA_FOCUS focus) const;
    // Where the camera comes to rest for a framing on this screen, with or without the
    // catalog shown: what a step that comes later will show.
    CameraPose PoseOf(Configs::CAMERA_FOCUS focus, bool catalogShown) const;
    // The pose the camera is at or gliding to (where it is, before any framing).
    CameraPose TargetPose() const;
    // The device's screen in pixels: the window on a desktop, else the reference view.
    static Vector2 ScreenSize();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    // Sets the move's target for a framing, kept clear of the bottom inset.
    void AimAt(Configs::CAMERA_FOCUS focus);

    std::array<Vector3, FRAMING_COUNT> _focusConfig{};
    bool _hasFocused = false;
    float _appliedInset = 0;
    bool _catalogShown = false;
    bool _appliedCatalog = false;
    Ref<Camera> _camera;
    Configs::CAMERA_FOCUS _currentFocus = Configs::CAMERA_FOCUS::BODY;
    bool _isFocusing = false;
    Vector3 _targetPos;
    float _targetSize = 0;
    float _percent = 0;
    float _elapsedTime = 0;
    float _duration = 1;
    Vector3 _lastPos;
    float _lastSize = 0;
    float _defRes = 1.7777778f;
    float _offSet = 0;
};

}  // namespace vb
