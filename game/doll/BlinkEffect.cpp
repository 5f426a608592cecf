/*
 * Waits out the lifetime in a routine on the component, then destroys the whole object, the
 * component included.
 */
#include "game/doll/BlinkEffect.h"

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"

namespace vb {

void BlinkEffect::DeclareFields(Fields<BlinkEffect>&) {}

void BlinkEffect::DestroyEffect() {
    StartRoutine(DestroyLater());
}

Routine BlinkEffect::DestroyLater() {
    co_await Wait::Seconds(LIFETIME);
    GameObject::Destroy(GetGameObject());
}

}  // namespace vb
