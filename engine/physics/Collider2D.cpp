/*
 * Turns a collider's local shape into a world shape on request and keeps its place in the trigger
 * system in step with its enabled state. Enabling records the engine generation and adds the
 * collider; disabling clears that record and removes it, which sends the exits. The destructor
 * reads the record to tell whether the running engine still lists the collider.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/physics/TriggerSystem.h"

namespace vb {

namespace {
uint64_t g_nextSerial = 1;
}  // namespace

Collider2D::Collider2D() : _serial(g_nextSerial++) {}

Collider2D::~Collider2D() {
    // Normally gone already (disabled before destroy); this covers a teardown without hooks.
    if (_registeredGeneration != 0 && Engine::Exists() &&
        _registeredGeneration == Engine::Generation())
        TriggerSystem::Instance().Forget(*this);
}

bool Collider2D::BuildWorldShape(WorldShape& shape) const {
    const Transform& transform = GetTransform();
    ShapePlacement placement{transform.LocalToWorldMatrix(), transform.LossyScale(), _offset};
    return BuildShape(placement, shape);
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    WorldShape mine;
    WorldShape theirs;
    // A collider that yields no shape overlaps nothing.
    return BuildWorldShape(mine) && other.BuildWorldShape(theirs) && mine.Overlaps(theirs);
}

void Collider2D::WarnOnce(const std::string& problem) const {
    // The flag is not cleared again, so a later, different problem on this collider stays
    // unlogged.
    if (_warned) return;
    _warned = true;
    Log::Line(Name() + ":" + DemangledTypeName(typeid(*this)) + ": " + problem +
              "; the collider is skipped");
}

void Collider2D::OnEnabled() {
    _registeredGeneration = Engine::Generation();
    TriggerSystem::Instance().Add(*this);
}

void Collider2D::OnDisabled() {
    _registeredGeneration = 0;
    TriggerSystem::Instance().Remove(*this);
}

}  // namespace vb
