/*
 * Answers points and lengths on the curve from a table of world samples and their running
 * distances. The point and length queries call Refresh first, which rebuilds the table only when
 * it is stale; the setters merely mark it so. PointAtDistance interpolates in the table, while
 * PointOnSegment evaluates the cubic itself and needs Refresh for the current placement. Because
 * const queries write to the table, concurrent calls need outside locking.
 */
#include "engine/animation/BezierPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace vb {

namespace {
Vector3 Cubic(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}
}  // namespace

void BezierPath::SetControlPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    _dirty = true;
    _warned = false;
}

void BezierPath::SetSpace(PathSpace space) {
    _space = space;
    _dirty = true;
}

int BezierPath::SegmentCount() const {
    // Neighbouring segments share an anchor, so 7 points give (7 - 1) / 3 = 2 segments.
    return _points.size() < 4 ? 0 : static_cast<int>((_points.size() - 1) / 3);
}

Vector3 BezierPath::ToWorld(Vector3 point) const {
    if (_space == PathSpace::WORLD) return point;
    glm::vec4 w = _placement * glm::vec4(point.x, point.y, point.z, 1.0f);
    return {w.x, w.y, w.z};
}

Vector3 BezierPath::PointOnSegment(int segment, float t) const {
    Refresh();
    if (_points.empty()) return GetTransform().Position();
    int count = SegmentCount();
    if (count == 0) return ToWorld(_points.front());
    segment = std::clamp(segment, 0, count - 1);
    const Vector3* p = &_points[static_cast<size_t>(segment) * 3];
    return ToWorld(Cubic(p[0], p[1], p[2], p[3], std::clamp(t, 0.0f, 1.0f)));
}

void BezierPath::Refresh() const {
    if (_space == PathSpace::LOCAL) {
        glm::mat4 placement = GetTransform().LocalToWorldMatrix();
        // The samples are stored in world space, so a moved object makes them stale even though
        // its points are unchanged.
        if (placement != _placement) {
            _placement = placement;
            _dirty = true;
        }
    }
    if (!_dirty) return;
    _dirty = false;
    // 6 points make one segment that uses 4; the sizes differ, so the warning is logged, once per
    // set of control points.
    size_t used = SegmentCount() * 3 + 1;
    if (!_warned && !_points.empty() && (_points.size() < 4 || _points.size() != used)) {
        _warned = true;
        Log::Line(Name() + ":BezierPath: controlPoints: " + std::to_string(_points.size()) +
                  " points do not make whole segments (anchor, handle, handle, anchor...); " +
                  (_points.size() < 4 ? "the path is a single point" : "the extra are ignored"));
    }
    _samples.clear();
    _distances.clear();
    int count = SegmentCount();
    if (count == 0) return;
    _samples.reserve(static_cast<size_t>(count * SAMPLES_PER_SEGMENT + 1));
    _samples.push_back(ToWorld(_points[0]));
    _distances.push_back(0);
    for (int s = 0; s < count; ++s) {
        const Vector3* p = &_points[static_cast<size_t>(s) * 3];
        for (int i = 1; i <= SAMPLES_PER_SEGMENT; ++i) {
            float t = static_cast<float>(i) / SAMPLES_PER_SEGMENT;
            Vector3 point = ToWorld(Cubic(p[0], p[1], p[2], p[3], t));
            // Adds up straight chords between samples, so the measured length never exceeds the
            // true arc, rounding aside.
            _distances.push_back(_distances.back() + Vector3::Distance(_samples.back(), point));
            _samples.push_back(point);
        }
    }
}

float BezierPath::Length() const {
    Refresh();
    return _distances.empty() ? 0 : _distances.back();
}

Vector3 BezierPath::PointAtDistance(float distance, EndOfPath endRule) const {
    Refresh();
    if (_samples.empty()) return _points.empty() ? GetTransform().Position() : ToWorld(_points[0]);
    float length = _distances.back();
    // All samples coincide here; returning also keeps the fmod calls below from getting a zero
    // divisor.
    if (length <= 0) return _samples.front();
    float d = distance;
    switch (endRule) {
        case EndOfPath::WRAP:
            // On a length of 10, a distance of -3 stays -3 through fmod and becomes 7.
            d = std::fmod(d, length);
            if (d < 0) d += length;
            break;
        case EndOfPath::TURN_BACK:
            // One round trip is twice the length: on a length of 10, 13 folds back to 7, and -3
            // mirrors to 3.
            d = std::fmod(std::fabs(d), 2 * length);
            if (d > length) d = 2 * length - d;
            break;
        case EndOfPath::STAY:
            d = std::clamp(d, 0.0f, length);
            break;
    }
    // The first distance is 0 and d is not negative, so the result is never the first entry and i
    // - 1 is valid. When d equals the length, no entry is greater and the last sample is the
    // answer.
    auto next = std::upper_bound(_distances.begin(), _distances.end(), d);
    if (next == _distances.end()) return _samples.back();
    size_t i = static_cast<size_t>(next - _distances.begin());
    float span = _distances[i] - _distances[i - 1];
    float t = span > 0 ? (d - _distances[i - 1]) / span : 0;
    return Vector3::Lerp(_samples[i - 1], _samples[i], t);
}

}  // namespace vb
