#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace vb {

class GameObject;

// Where a step's tool and its targets are in the world, as a player sees them: the tool's
// working end (the centre of the collider tagged as a tool) and the armed touch targets the
// step scatters over the doll. Stateless.
class ToolSight {
public:
    ToolSight() = delete;

    struct Tool {
        Vector3 origin;  // where the tool's object sits: it follows the finger
        Vector3 tip;     // where it works
    };

    static std::optional<Tool> FindTool(const GameObject& step);
    // The armed targets' world positions.
    static std::vector<Vector3> ArmedTargets(const GameObject& step);
    // The finger's world point that brings the tool's tip onto `target`.
    static Vector3 FingerFor(const Tool& tool, Vector3 target);
    static size_t Nearest(const std::vector<Vector3>& points, Vector3 from);
};

}  // namespace vb
