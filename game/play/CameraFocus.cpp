#include "game/play/CameraFocus.h"

#include <algorithm>
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/DesktopDeviceServices.h"
#include "engine/math/Mathf.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenInsets.h"

namespace vb {

void CameraFocus::DeclareFields(Fields<CameraFocus>& fields) {
    fields.Field("_focusConfig", &CameraFocus::_focusConfig);
}

Vector2 CameraFocus::ScreenSize() {
    if (auto* desktop = dynamic_cast<DesktopDeviceServices*>(&DeviceServices::Current()))
        return desktop->ScreenSize();
    return Camera::ReferenceSize();
}

void CameraFocus::OnCreated() {
    _isFocusing = false;
    _defRes = 1.7777778f;
    _camera = GetComponent<Camera>();
    _currentFocus = Configs::CAMERA_FOCUS::BODY;
    const Vector2 screen = ScreenSize();
    const float ratio = screen.x > 0 ? screen.y / screen.x : _defRes;
    // Tablets and other screens wider than 9:16 see a little more around each framing.
    _offSet = ratio < _defRes ? WIDE_SCREEN_OFFSET : 0;
}

Vector3 CameraFocus::Framing(Configs::CAMERA_FOCUS focus) const {
    const int index = static_cast<int>(focus);
    if (index < 0 || index >= FRAMING_COUNT) return {};
    return _focusConfig[static_cast<size_t>(index)];
}

void CameraFocus::FocusCamera(Configs::CAMERA_FOCUS focusPoint, bool isSnap) {
    if (focusPoint == _currentFocus) return;
    const int index = static_cast<int>(focusPoint);
    if (index < 0 || index >= FRAMING_COUNT) {
        Log::Line(Name() + ":_focusConfig: no framing " + std::to_string(index));
        return;
    }
    if (!_camera) {
        Log::Line(Name() + ": CameraFocus has no camera on its object");
        return;
    }
    _isFocusing = true;
    _currentFocus = focusPoint;
    _hasFocused = true;
    AimAt(focusPoint);
    if (isSnap) {
        _isFocusing = false;
        _camera->SetOrthographicSize(_targetSize);
        _camera->GetTransform().SetPosition(_targetPos);
    }
}

CameraPose CameraFocus::PoseOf(Configs::CAMERA_FOCUS focus, bool catalogShown) const {
    const Vector3 framing = Framing(focus);
    float size = framing.z + _offSet;
    float y = framing.y;
    const Vector2 screen = Canvas::ScreenSize();
    // A screen narrower than the design (a tall phone) keeps the design's width in view, so
    // nothing placed near the sides (a tool waiting at its starting place) falls off it.
    const float tallness = (screen.y / screen.x) / (DESIGN_SCREEN.y / DESIGN_SCREEN.x);
    if (tallness > 1) size *= tallness;
    // The framings are made for the design screen with the bottom bar (the catalog) over its
    // bottom. Where less of the screen is left above the bar (a shown catalog grows with the
    // screen's width on a tablet; a banner lifts the bar), the framing keeps its top edge and
    // takes in more, so what sat just above the bar still does.
    const float bar = BOTTOM_BAR * (catalogShown ? screen.x / DESIGN_SCREEN.x : 1);
    const float designShare = 1 - BOTTOM_BAR / DESIGN_SCREEN.y;
    const float share = 1 - (bar + ScreenInsets::Bottom()) / screen.y;
    if (share > 0 && share < designShare) {
        const float whole = size * designShare / share;
        y += size - whole;
        size = whole;
    }
    return {{framing.x, y}, size};
}

CameraPose CameraFocus::TargetPose() const {
    if (!_hasFocused && _camera) return _camera->Pose();
    return {{_targetPos.x, _targetPos.y}, _targetSize};
}

void CameraFocus::AimAt(Configs::CAMERA_FOCUS focus) {
    _appliedInset = ScreenInsets::Bottom();
    _appliedCatalog = _catalogShown;
    const CameraPose pose = PoseOf(focus, _appliedCatalog);
    _targetPos = Vector3(pose.position.x, pose.position.y, CAMERA_Z);
    _targetSize = pose.orthographicSize;
    _isFocusing = true;
    _percent = 0;
    _elapsedTime = 0;
    _lastPos = _camera->GetTransform().Position();
    _lastSize = _camera->OrthographicSize();
    // Art is drawn for the framing all through the glide: zooming in shows it sharp with the
    // pictures asked ahead for that framing, and no density in between is ever made.
    _camera->SetArtOrthographicSize(_targetSize);
}

void CameraFocus::OnUpdate() {
    // The banner or the catalog came or went: glide to the same framing kept clear of them.
    if (_hasFocused && _camera &&
        (ScreenInsets::Bottom() != _appliedInset || _catalogShown != _appliedCatalog))
        if (const int index = static_cast<int>(_currentFocus); index >= 0 && index < FRAMING_COUNT)
            AimAt(_currentFocus);
    if (!_isFocusing || !_camera) return;
    _elapsedTime += Time::DeltaTime();
    _percent = Mathf::Clamp01(_elapsedTime / _duration);
    const float s = Mathf::SmoothStep(0, 1, _percent);
    if (_percent >= 1) {
        // Exactly on target: the interpolation can miss it by a rounding step.
        _isFocusing = false;
        _camera->SetOrthographicSize(_targetSize);
        _camera->GetTransform().SetPosition(_targetPos);
        return;
    }
    _camera->SetOrthographicSize(_lastSize + (_targetSize - _lastSize) * s);
    _camera->GetTransform().SetPosition(_lastPos + (_targetPos - _lastPos) * s);
}

}  // namespace vb
