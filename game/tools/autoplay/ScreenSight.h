#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vb {

class GameObject;

// What the built-in player can see on the screen: interface elements a finger could press now,
// and where a point of the world appears through the main camera. Stateless.
class ScreenSight {
public:
    ScreenSight() = delete;

    // Where a finger would press the object or element called `name` now (shown, inside its
    // scroll view, interactable, not covered), or nothing.
    static std::optional<Vector2> Tappable(const std::string& name);
    static std::optional<Vector2> Tappable(const GameObject& object);
    // The screen point of the element, shown or not pressable.
    static std::optional<Vector2> Visible(const std::string& name);
    static std::optional<Vector2> WorldToScreen(Vector3 world);
    // The world point under a screen point, on the doll's plane.
    static std::optional<Vector3> ScreenToWorld(Vector2 screen);
};

}  // namespace vb
