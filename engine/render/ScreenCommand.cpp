/*
 * Answers what a screen pass asks of a recorded command: a hash to compare frames by, whether it
 * hides everything under it, and how many reference pixels it can touch. The hash reads the fields
 * as they are, while the other two weigh the quad's corners against a view running from (0,0) to
 * the viewport's width and height.
 */
#include "engine/render/ScreenCommand.h"

#include <algorithm>
#include <cstring>

namespace vb {

namespace {
// FNV-1a over the bytes of each field.
class Hasher {
public:
    template <class T>
    void Add(const T& value) {
        // Callers pass one field at a time, since a whole struct could bring in padding bytes that
        // differ between equal values.
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            _hash ^= b;
            _hash *= 1099511628211ull;
        }
    }
    void Add(PixelRect r) {
        Add(r.x);
        Add(r.y);
        Add(r.w);
        Add(r.h);
    }
    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 14695981039346656037ull;
};

float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Whether `p` lies inside the convex quad (either winding), edges included.
bool Inside(const Quad& q, Vector2 p) {
    bool anyNegative = false;
    bool anyPositive = false;
    for (int i = 0; i < 4; ++i) {
        float c = Cross(q[i], q[(i + 1) % 4], p);
        anyNegative = anyNegative || c < 0;
        // A point on an edge gives 0 and sets neither flag, so it counts as inside; only mixed
        // signs mean outside.
        anyPositive = anyPositive || c > 0;
    }
    return !(anyNegative && anyPositive);
}
}  // namespace

uint64_t ScreenCommand::Hash() const {
    Hasher h;
    h.Add(kind);
    h.Add(viewport);
    h.Add(clipped);
    // A clip that is switched off stays out, so a leftover rectangle cannot make equal drawings
    // differ.
    if (clipped) h.Add(clip);
    h.Add(tint.r);
    h.Add(tint.g);
    h.Add(tint.b);
    h.Add(tint.a);
    if (kind == Kind::QUAD) {
        h.Add(serial);
        h.Add(version);
        h.Add(source);
        for (const Vector2& p : corners) {
            h.Add(p.x);
            h.Add(p.y);
        }
        h.Add(mode);
    }
    return h.Value();
}

bool ScreenCommand::CoversView() const {
    if (!wholeView || clipped) return false;
    if (kind == Kind::CLEAR) return true;
    const bool replaces = mode == BlendMode::NONE ||
                          (opaque && Color::ToByte(tint.a) == 255 &&
                           (mode == BlendMode::NORMAL || mode == BlendMode::PREMULTIPLIED));
    if (!replaces) return false;
    // A convex quad that holds the view's four corners holds all of it.
    const auto w = static_cast<float>(viewport.w);
    const auto h = static_cast<float>(viewport.h);
    return Inside(corners, {0, 0}) && Inside(corners, {w, 0}) && Inside(corners, {w, h}) &&
           Inside(corners, {0, h});
}

float ScreenCommand::Area() const {
    const auto w = static_cast<float>(viewport.w);
    const auto h = static_cast<float>(viewport.h);
    if (kind == Kind::CLEAR) return w * h;
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Both ends are clamped before subtracting: in a view 100 wide, x from -20 to 30 gives 30, and
    // -50 to -10 gives 0. A turned quad counts its whole bounding box, so the result is an upper
    // bound.
    const float across = std::clamp(maxX, 0.0f, w) - std::clamp(minX, 0.0f, w);
    const float down = std::clamp(maxY, 0.0f, h) - std::clamp(minY, 0.0f, h);
    return across * down;
}

}  // namespace vb
