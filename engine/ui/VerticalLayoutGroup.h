#pragma once

#include "engine/ui/BoxLayoutGroup.h"

namespace vb {

// Stacks its children top to bottom (see BoxLayoutGroup). Owned by its GameObject.
class VerticalLayoutGroup final : public BoxLayoutGroup {
public:
    VerticalLayoutGroup() : BoxLayoutGroup(true) {}
};

}  // namespace vb
