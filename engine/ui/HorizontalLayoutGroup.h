#pragma once

#include "engine/ui/BoxLayoutGroup.h"

namespace vb {

// Places its children side by side, left to right (see BoxLayoutGroup). Owned by its GameObject.
class HorizontalLayoutGroup final : public BoxLayoutGroup {
public:
    HorizontalLayoutGroup() : BoxLayoutGroup(false) {}
};

}  // namespace vb
