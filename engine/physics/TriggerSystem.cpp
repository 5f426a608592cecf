/*
 * Compares the world shapes of the listed colliders once a frame and turns differences from the
 * pair table into enter and exit callbacks. Step builds the sorted keys of the current overlaps,
 * updates the table, then sends exits before enters. Colliders add and remove themselves as they
 * are enabled and disabled, also from inside callbacks, so the table is changed before callbacks
 * run and references are tested again after them.
 */
#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"

namespace vb {

TriggerSystem& TriggerSystem::Instance() {
    static std::unique_ptr<TriggerSystem> system;
    static uint64_t generation = 0;
    // A new engine generation gets a fresh system with no colliders or pairs. It must register its
    // own Step, because the callback captures a raw pointer to one system object.
    if (!system || generation != Engine::Generation()) {
        system = std::make_unique<TriggerSystem>();
        generation = Engine::Generation();
        Engine::Instance().AddSystem(FramePhase::TRIGGERS, [s = system.get()] { s->Step(); });
    }
    return *system;
}

// The smaller serial goes first, so a pair has one key whichever way round it is asked for:
// serials 7 and 3 give {3, 7} both ways.
TriggerSystem::Key TriggerSystem::KeyOf(const Collider2D& a, const Collider2D& b) {
    return a.Serial() < b.Serial() ? Key{a.Serial(), b.Serial()} : Key{b.Serial(), a.Serial()};
}

bool TriggerSystem::AreOverlapping(const Collider2D& a, const Collider2D& b) const {
    auto it = _pairs.find(KeyOf(a, b));
    // A pair whose enter is still waiting to be sent does not count yet.
    return it != _pairs.end() && it->second.announced;
}

void TriggerSystem::Add(Collider2D& collider) {
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end())
        _colliders.push_back(&collider);
}

void TriggerSystem::Forget(Collider2D& collider) {
    std::erase(_colliders, &collider);
    std::erase_if(_pairs, [&](const auto& entry) {
        return entry.first.first == collider.Serial() || entry.first.second == collider.Serial();
    });
}

void TriggerSystem::Remove(Collider2D& collider) {
    std::erase(_colliders, &collider);
    std::vector<Pair> left;
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->first.first == collider.Serial() || it->first.second == collider.Serial()) {
            // An overlap whose enter was not sent ends silently, so no exit comes without an
            // enter.
            if (it->second.announced) left.push_back(it->second);
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks start only after the loop over the table, since they can enable or disable
    // colliders and so change it. The references are tested before each send because the first may
    // destroy either collider.
    for (Pair& pair : left) {
        if (pair.a && pair.b) Send(*pair.a, *pair.b, false);
        if (pair.a && pair.b) Send(*pair.b, *pair.a, false);
    }
}

void TriggerSystem::Step() {
    _placed.clear();
    for (Collider2D* c : _colliders) {
        WorldShape shape;
        if (c->IsActiveAndEnabled() && c->BuildWorldShape(shape)) _placed.push_back({c, shape});
    }
    std::vector<Key> now;
    for (size_t i = 0; i < _placed.size(); ++i) {
        // Starting at i + 1 visits each pair once. The work grows with the square of the count:
        // 100 placed colliders make 4950 pairs.
        for (size_t j = i + 1; j < _placed.size(); ++j) {
            const Placed& a = _placed[i];
            const Placed& b = _placed[j];
            if (!a.collider->IsTrigger() && !b.collider->IsTrigger()) continue;
            if (&a.collider->GetGameObject() == &b.collider->GetGameObject()) continue;
            if (a.shape.Overlaps(b.shape)) now.push_back(KeyOf(*a.collider, *b.collider));
        }
    }
    // The order serves the binary search below and also makes the enters go out by creation order,
    // {1, 4} before {2, 3}.
    std::sort(now.begin(), now.end());

    // Overlaps that ended leave the table before any callback runs, so the callbacks see the
    // state of this frame.
    std::vector<Pair> ended;
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (std::binary_search(now.begin(), now.end(), it->first)) {
            ++it;
            continue;
        }
        if (it->second.announced) ended.push_back(it->second);
        it = _pairs.erase(it);
    }
    std::vector<Key> started;
    for (const Key& key : now) {
        if (_pairs.contains(key)) continue;
        const Placed* a = nullptr;
        const Placed* b = nullptr;
        // Both searches succeed, because the keys in `now` were made from the colliders in
        // _placed.
        for (const Placed& p : _placed) {
            if (p.collider->Serial() == key.first) a = &p;
            if (p.collider->Serial() == key.second) b = &p;
        }
        _pairs.emplace(key, Pair{Ref<Collider2D>(a->collider), Ref<Collider2D>(b->collider)});
        started.push_back(key);
    }
    _placed.clear();  // callbacks may destroy colliders: no raw pointer survives past here

    for (Pair& pair : ended) {
        if (pair.a && pair.b) Send(*pair.a, *pair.b, false);
        if (pair.a && pair.b) Send(*pair.b, *pair.a, false);
    }
    // Keys are passed rather than pairs, so SendEnter looks up the current state after earlier
    // callbacks.
    for (const Key& key : started) SendEnter(key);
}

void TriggerSystem::SendEnter(const Key& key) {
    // A callback earlier in this step may have ended the overlap already.
    auto it = _pairs.find(key);
    if (it == _pairs.end() || it->second.announced) return;
    // Set before sending, so that a callback which disables one of the colliders makes Remove send
    // the matching exit. The references are copied next because that same Remove erases the entry
    // behind `it`.
    it->second.announced = true;
    Ref<Collider2D> a = it->second.a;
    Ref<Collider2D> b = it->second.b;
    if (a && b) Send(*a, *b, true);
    if (a && b) Send(*b, *a, true);
}

void TriggerSystem::Send(Collider2D& self, Collider2D& other, bool enter) {
    GameObject& object = self.GetGameObject();
    std::vector<Ref<Component>> targets;
    targets.reserve(object.Components().size());
    // Hooks may add or remove components, so the loop walks a copy of references instead of the
    // live list. The active state is read again before each hook, as an earlier one may have
    // changed it.
    for (const auto& c : object.Components()) targets.emplace_back(c.get());
    Ref<Collider2D> otherRef(other);
    for (Ref<Component>& ref : targets) {
        if (!ref || !otherRef) continue;
        const GameObject& owner = ref->GetGameObject();
        if (!owner.ActiveInHierarchy() || owner.IsDestroying() || !ref->IsActiveAndEnabled())
            continue;
        if (enter)
            ref->OnTriggerEnter(*otherRef);
        else
            ref->OnTriggerExit(*otherRef);
    }
}

}  // namespace vb
