/*
 * Forwards element queries to the interface locators and converts points through the main camera,
 * which is looked up anew on each call, so no camera is held and a missing one gives no value.
 */
#include "game/tools/autoplay/ScreenSight.h"

#include "engine/harness/TapCheck.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/UiLocator.h"

namespace vb {

std::optional<Vector2> ScreenSight::Visible(const std::string& name) {
    return UiLocator::Find(name);
}

std::optional<Vector2> ScreenSight::Tappable(const std::string& name) {
    return TapCheck::Find(name).point;
}

std::optional<Vector2> ScreenSight::Tappable(const GameObject& object) {
    return TapCheck::Check(object).point;
}

std::optional<Vector2> ScreenSight::WorldToScreen(Vector3 world) {
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreen(world);
}

std::optional<Vector3> ScreenSight::ScreenToWorld(Vector2 screen) {
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    Vector3 world = camera->ScreenToWorld(screen);
    // The camera's own depth is dropped, which puts the point on the plane z = 0.
    world.z = 0;
    return world;
}

}  // namespace vb
