/*
 * Binds the shared layer to "_foam" and leaves the other fields to the base.
 */
#include "game/steps/care/FaceWash.h"

#include "engine/animation/Animator.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace vb {

void FaceWash::DeclareFields(Fields<FaceWash>& fields) {
    DeclareWashFields(fields, "_foam");
}

}  // namespace vb
