/*
 * Keeps a group's alpha within 0 to 1; 1.5 becomes 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"

namespace vb {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Mathf::Clamp01(alpha);
}

}  // namespace vb
