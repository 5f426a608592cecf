/*
 * Binds the shared layer to "_gel", the one that fades as progress rises.
 */
#include "game/steps/care/FacialGelWash.h"

#include "engine/animation/Animator.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace vb {

void FacialGelWash::DeclareFields(Fields<FacialGelWash>& fields) {
    DeclareWashFields(fields, "_gel");
}

}  // namespace vb
