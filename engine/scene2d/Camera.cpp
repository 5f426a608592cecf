/*
 * Turns a camera's position and half height into the mapping between world units and target
 * pixels, and picks the main camera. The target is the render texture if set, else the
 * process-wide reference size, so changing that size affects every screen camera. It also counts
 * down the renders that still clear.
 */
#include "engine/scene2d/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace vb {

namespace {
Vector2 g_referenceSize{1080, 1920};

bool IsActive(const Camera& camera) {
    return camera.Enabled() && camera.GetGameObject().ActiveInHierarchy() &&
           !camera.GetGameObject().IsDestroying();
}
}  // namespace

Camera* Camera::Main() {
    if (!Engine::Exists()) return nullptr;
    Camera* firstScreen = nullptr;
    for (Camera* camera : Engine::Instance().FindAll<Camera>()) {
        if (!IsActive(*camera)) continue;
        if (camera->GetGameObject().CompareTag(MAIN_CAMERA_TAG)) return camera;
        // Only a fallback: the search goes on, since a tagged camera later in the list wins, even
        // one that draws into a texture.
        if (!firstScreen && camera->IsScreenCamera()) firstScreen = camera;
    }
    return firstScreen;
}

Vector2 Camera::ReferenceSize() {
    return g_referenceSize;
}

void Camera::SetReferenceSize(Vector2 size) {
    g_referenceSize = size;
}

void Camera::SetClearMode(CameraClear mode) {
    _clearMode = mode;
    _clearFramesLeft = 0;
}

void Camera::ClearOnlyFirstFrames(int frames) {
    _clearMode = frames > 0 ? CameraClear::COLOR : CameraClear::NOTHING;
    _clearFramesLeft = frames > 0 ? frames : 0;
}

bool Camera::TakeClear() {
    if (_clearMode != CameraClear::COLOR) return false;
    // With 2 frames set, the first call leaves 1, the second reaches 0 and switches to NOTHING,
    // both returning true; the third returns false. A count of 0 under COLOR means clearing
    // without end.
    if (_clearFramesLeft > 0 && --_clearFramesLeft == 0) _clearMode = CameraClear::NOTHING;
    return true;
}

Vector2 Camera::TargetSize() const {
    if (_target) {
        return Vector2(static_cast<float>(_target->Width()), static_cast<float>(_target->Height()));
    }
    return g_referenceSize;
}

float Camera::Aspect() const {
    Vector2 size = TargetSize();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

CameraPose Camera::Pose() const {
    Vector3 p = GetTransform().Position();
    return {{p.x, p.y}, _orthographicSize};
}

Affine2D Camera::View() const {
    return ViewAt(Pose());
}

Affine2D Camera::ViewAt(const CameraPose& pose) const {
    Vector2 size = TargetSize();
    // A zero or negative size would divide by zero or flip the picture, so a tiny positive one
    // stands in.
    float halfHeight = pose.orthographicSize > 0 ? pose.orthographicSize : 1e-6f;
    // For a 1080 x 1920 target and half height 5 this is 1920 / 10 = 192, so a point one unit
    // above the centre lands at (540, 768).
    float pixelsPerUnit = size.y / (2 * halfHeight);
    // Centre the camera, scale to pixels with y turned downwards, move to the target's middle.
    return Affine2D::Translation(size * 0.5f) * Affine2D::Scaling({pixelsPerUnit, -pixelsPerUnit}) *
           Affine2D::Translation(-pose.position);
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    return View().Apply({world.x, world.y});
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    Vector2 w = View().Inverse().Apply(screen);
    return Vector3(w.x, w.y, 0);
}

}  // namespace vb

namespace vb {

float Camera::ZoomAhead() const {
    // Without an art size there is nothing to compare, so the factor is neutral. Size 5 with art
    // size 2.5 gives 2.
    if (_artOrthographicSize <= 0 || _orthographicSize <= 0) return 1;
    return _orthographicSize / _artOrthographicSize;
}

}  // namespace vb
