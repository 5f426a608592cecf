/*
 * Passes a component's requests on to its GameObject, to ComponentLifecycle and to the engine's
 * routine scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace vb {

// A component may outlive the engine, and Instance asserts when there is none, so nothing is
// unregistered then.
Component::~Component() {
    if (!Engine::Exists()) return;
    Engine::Instance().Unregister(*this);
    Engine::Instance().Routines().StopAll(*this);
}

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

const std::string& Component::Name() const {
    return _gameObject->Name();
}

void Component::SetEnabled(bool enabled) {
    ComponentLifecycle::SetEnabled(*this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // This is the effective state, not the _enabled flag: an enabled component on an inactive
    // object gets an empty handle.
    if (!_enabledState) {
        Log::Line("StartRoutine: " + Name() + " is inactive or disabled; the routine does not run");
        return {};
    }
    return Engine::Instance().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) Engine::Instance().Routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    Engine::Instance().Routines().StopAll(*this);
}

}  // namespace vb
