#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ShapePlacement.h"
#include "engine/physics/WorldShape.h"

namespace vb {

// Base of the 2D colliders: a shape in its object's local space, moved by an offset, that
// follows the object's Transform (position, rotation, lossy scale). Only used for trigger
// overlaps (TriggerSystem); there is no physical response. Owned by its GameObject.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    // Local-space shift of the shape from the object's origin.
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }

    // The shape where the object is now; false (logged once per collider) when it has none.
    bool BuildWorldShape(WorldShape& shape) const;
    // Whether the two shapes overlap where their objects are now (touching counts).
    bool Overlaps(const Collider2D& other) const;
    // Creation order, which fixes the order of trigger callbacks within a frame.
    uint64_t Serial() const { return _serial; }

protected:
    Collider2D();

    // Fills the world shape from the local one placed by `placement`.
    virtual bool BuildShape(const ShapePlacement& placement, WorldShape& shape) const = 0;
    // Logs the problem the first time only, naming the collider and its object.
    void WarnOnce(const std::string& problem) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool _isTrigger = false;
    Vector2 _offset;
    uint64_t _serial = 0;
    uint64_t _registeredGeneration = 0;
    mutable bool _warned = false;
};

}  // namespace vb
