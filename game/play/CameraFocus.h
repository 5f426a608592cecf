#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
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
    static constexpr int FRAMING_COUNT = static_cast<int>(Configs::CAMERA_FOCUS::HEAD) + 1;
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
    // The orthographic size of the closest framing (with the offset); 0 without framings.
    float ClosestSize() const;
    // How much denser than the world density of now art is drawn at the closest framing (at
    // least 1): what a screen that zooms in later, such as a completion screen, asks for.
    float ClosestDensityScale() const;
    // Whether a closer framing can follow this one, so its art is drawn for the closest.
    static bool ZoomsInLater(Configs::CAMERA_FOCUS focus);
    // The device's screen in pixels: the window on a desktop, else the reference view.
    static Vector2 ScreenSize();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    // Sets the move's target for a framing, kept clear of the bottom inset.
    void AimAt(Vector3 framing);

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
