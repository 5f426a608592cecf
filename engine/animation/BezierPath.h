#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace vb {

// What a distance outside [0, length] means on a path.
enum class EndOfPath {
    WRAP,       // starts over from the beginning (loops)
    TURN_BACK,  // comes back along the path (ping-pong)
    STAY,       // stops at the nearer end
};

// Where the control points of a path live.
enum class PathSpace { WORLD, LOCAL };

// A smooth curve of cubic Bezier segments that answers the point at a distance along it and
// its length, measured by sampling the arc. Control points run anchor, handle, handle, anchor,
// handle, handle, anchor...; in LOCAL space they move with the object. Owned by its
// GameObject.
class BezierPath final : public Component {
public:
    static constexpr int SAMPLES_PER_SEGMENT = 64;

    const std::vector<Vector3>& ControlPoints() const { return _points; }
    // 3n + 1 points for n segments; extra points past the last full segment are ignored.
    void SetControlPoints(std::vector<Vector3> points);
    PathSpace Space() const { return _space; }
    void SetSpace(PathSpace space);

    int SegmentCount() const;
    // World length of the curve.
    float Length() const;
    // The world point `distance` along the curve from its first anchor.
    Vector3 PointAtDistance(float distance, EndOfPath endRule = EndOfPath::WRAP) const;
    // The world point on segment `segment` at its own parameter t in [0, 1].
    Vector3 PointOnSegment(int segment, float t) const;

private:
    // Rebuilds the arc-length table when the points or (in LOCAL space) the placement changed.
    void Refresh() const;
    Vector3 ToWorld(Vector3 point) const;

    std::vector<Vector3> _points;
    PathSpace _space = PathSpace::WORLD;

    mutable bool _dirty = true;
    mutable bool _warned = false;
    mutable glm::mat4 _placement{1.0f};
    mutable std::vector<Vector3> _samples;  // world points along the curve
    mutable std::vector<float> _distances;  // distance of each sample from the start
};

}  // namespace vb
