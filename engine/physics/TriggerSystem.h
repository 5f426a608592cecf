#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/WorldShape.h"

namespace vb {

class Collider2D;

// Finds which 2D colliders overlap in the TRIGGERS phase of the frame (before the every-frame
// hooks, from where the objects were left last frame) and tells both objects when an overlap
// between a trigger and any other collider starts or ends: OnTriggerEnter / OnTriggerExit on
// every enabled component of each object, once per change, in collider creation order.
//
// A collider that is disabled, deactivated or destroyed leaves its overlaps at that moment: the
// other side, still active, gets its exit then (with the leaving collider, still alive, as
// `other`). The side that is going away gets no exit: its object is inactive or dying, and
// inactive objects get no hooks. One per Engine, created on first use.
class TriggerSystem {
public:
    // The running engine's system; the first call registers it for the TRIGGERS phase. The app
    // calls it right after creating the Engine so systems always run in the same order.
    static TriggerSystem& Instance();

    // The TRIGGERS phase: compute overlaps, send the enters and exits.
    void Step();

    size_t ColliderCount() const { return _colliders.size(); }
    size_t OverlapCount() const { return _pairs.size(); }
    bool AreOverlapping(const Collider2D& a, const Collider2D& b) const;

private:
    friend class Collider2D;
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool announced = false;  // the enter has been sent
    };
    struct Placed {
        Collider2D* collider;
        WorldShape shape;
    };

    static Key KeyOf(const Collider2D& a, const Collider2D& b);
    void Add(Collider2D& collider);
    // Leaves every overlap of the collider now, telling the sides still active.
    void Remove(Collider2D& collider);
    // Drops the collider without callbacks (teardown).
    void Forget(Collider2D& collider);
    void SendEnter(const Key& key);
    static void Send(Collider2D& self, Collider2D& other, bool enter);

    std::vector<Collider2D*> _colliders;
    std::map<Key, Pair> _pairs;
    std::vector<Placed> _placed;  // reused each step
};

}  // namespace vb
