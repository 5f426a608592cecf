#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace vb {

class GameObject;

// Where a finger would tap an object or element, or why a player could not tap it now.
struct TapTarget {
    std::optional<Vector2> point;  // reference pixels, origin top left, when it can be tapped
    std::string problem;           // what stands in the way, when it cannot

    bool CanTap() const { return point.has_value(); }
};

// Answers "could a player tap this now?" for scripts and play bots: the object must be active,
// seen (no fully transparent group, a visible renderer), interactable, inside its scroll view
// and the screen, and the top-most thing under its centre, not covered by a popup or overlay.
// Stateless.
class TapCheck {
public:
    // The first object or element named so (a name, or a path from a root or its end) that a
    // player could tap; else why the nearest one cannot be.
    [[nodiscard]] static TapTarget Find(const std::string& nameOrPath);
    // The same for one object.
    [[nodiscard]] static TapTarget Check(const GameObject& object);
};

}  // namespace vb
