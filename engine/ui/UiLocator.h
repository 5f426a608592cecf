#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace vb {

class GameObject;

// Finds interface elements by name for scripts and tests (the script line `click NAME`).
// Stateless.
class UiLocator {
public:
    // The centre, in screen reference pixels (origin top left), of the top-most active,
    // visible interface element whose object name is `name`, or whose path from its scene root
    // ("Canvas/Lobby/PlayButton") is `name` or ends with "/" + `name`. Empty when none is shown.
    [[nodiscard]] static std::optional<Vector2> Find(std::string_view name);

    // The object's path from its scene root, names joined by "/".
    static std::string PathOf(const GameObject& object);
    static bool Matches(const GameObject& object, std::string_view name);
};

}  // namespace vb
