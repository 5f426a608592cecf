/*
 * Builds circles and convex polygons in world space and tests two of them for overlap. Polygon
 * welds close points, takes their hull and refuses what is too thin or small, so Overlaps can hand
 * the stored corners to Box2D without checking them again. Overlaps tries the bounding boxes
 * first, settles two circles by distance and leaves the other cases to Box2D.
 */
#include "engine/physics/WorldShape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <vector>

namespace vb {

namespace {

// Points closer than this are one point to the collision library; it must never see a hull
// that collapses under its own welding, so the same tolerance is applied here first.
constexpr float WELD_DISTANCE = 0.5f * b2_linearSlop;
// Below this area (world units squared) a polygon has no inside worth testing.
constexpr float MIN_AREA = 1e-5f;

// Positive when o, a, b turn counter-clockwise: (0,0), (1,0), (0,1) gives 1. Zero means they lie
// on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise convex hull without collinear points (monotone chain).
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Vector2> hull(points.size() * 2);
    size_t k = 0;
    // Lower chain, left to right. The last point is dropped while it makes no left turn: with
    // (0,0), (1,0), (2,0) the cross product is 0 and (1,0) goes.
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // Upper chain, right to left. `lower` keeps the pops from eating into the finished lower
    // chain.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The walk ends on the point it began with, so the repeated last entry is cut off.
    hull.resize(k - 1);
    return hull;
}

// Shoelace sum, positive because the hull runs counter-clockwise. A square of side 2 sums to 8 and
// gives 4.
float Area(const std::vector<Vector2>& hull) {
    float twice = 0;
    for (size_t i = 0; i < hull.size(); ++i) {
        Vector2 a = hull[i];
        Vector2 b = hull[(i + 1) % hull.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

}  // namespace

WorldShape WorldShape::Circle(Vector2 center, float radius) {
    WorldShape shape;
    shape.kind = Kind::CIRCLE;
    shape.center = center;
    shape.radius = radius;
    shape.min = {center.x - radius, center.y - radius};
    shape.max = {center.x + radius, center.y + radius};
    return shape;
}

// `out` is written only on success; after any other result it keeps its old content.
WorldShape::Problem WorldShape::Polygon(std::span<const Vector2> worldPoints, WorldShape& out) {
    if (worldPoints.size() < 3) return Problem::TOO_FEW_POINTS;
    if (worldPoints.size() > static_cast<size_t>(MAX_POINTS)) return Problem::TOO_MANY_POINTS;
    std::vector<Vector2> welded;
    for (Vector2 p : worldPoints) {
        bool unique = std::none_of(welded.begin(), welded.end(), [p](Vector2 q) {
            return Vector2::Distance(p, q) < WELD_DISTANCE;
        });
        if (unique) welded.push_back(p);
    }
    std::vector<Vector2> hull = ConvexHull(std::move(welded));
    // Welding or dropping collinear points can leave fewer than 3 corners. A square of side 0.003
    // covers 0.000009 and is refused as well.
    if (hull.size() < 3 || Area(hull) < MIN_AREA) return Problem::NO_AREA;

    out.kind = Kind::POLYGON;
    out.count = static_cast<int>(hull.size());
    out.min = out.max = hull[0];
    for (int i = 0; i < out.count; ++i) {
        out.points[i] = hull[i];
        out.min = {std::min(out.min.x, hull[i].x), std::min(out.min.y, hull[i].y)};
        out.max = {std::max(out.max.x, hull[i].x), std::max(out.max.y, hull[i].y)};
    }
    return Problem::NONE;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (!BoundsOverlap(other)) return false;
    if (kind == Kind::CIRCLE && other.kind == Kind::CIRCLE) {
        float reach = radius + other.radius;
        Vector2 d = center - other.center;
        // Squared lengths avoid a root, and <= lets touching count: radii 1 and 2 with centers 3
        // apart compare 9 with 9.
        return d.x * d.x + d.y * d.y <= reach * reach;
    }
    // Shapes are already in world space, so both sit at the identity placement.
    b2Transform identity;
    // The default constructor of b2Transform leaves its values unset.
    identity.SetIdentity();
    // Declared outside the loop because `shapes` keeps pointers into these arrays until the final
    // test.
    b2CircleShape circles[2];
    b2PolygonShape polygons[2];
    const b2Shape* shapes[2];
    const WorldShape* sides[2] = {this, &other};
    for (int s = 0; s < 2; ++s) {
        const WorldShape& side = *sides[s];
        if (side.kind == Kind::CIRCLE) {
            circles[s].m_p = ToB2(side.center);
            circles[s].m_radius = side.radius;
            shapes[s] = &circles[s];
        } else {
            b2Vec2 points[MAX_POINTS];
            for (int i = 0; i < side.count; ++i) points[i] = ToB2(side.points[i]);
            polygons[s].Set(points, side.count);
            // With Box2D's default polygon radius, outlines a small gap apart would already count
            // as overlapping.
            polygons[s].m_radius = 0;  // no skin: the outline is exact
            shapes[s] = &polygons[s];
        }
    }
    return b2TestOverlap(shapes[0], 0, shapes[1], 0, identity, identity);
}

}  // namespace vb
