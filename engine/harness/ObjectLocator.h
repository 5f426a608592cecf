#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace vb {

class GameObject;

// Finds the active scene object a script names: by its name, or by a path of names from a
// root ("Canvas/Lobby/Play"); and where it is on the screen, through the main camera.
class ObjectLocator {
public:
    static GameObject* Find(const std::string& nameOrPath);
    // The object's position in reference pixels, when a main camera sees the world.
    static std::optional<Vector2> ScreenPoint(const std::string& nameOrPath);
};

}  // namespace vb
