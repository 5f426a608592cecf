#pragma once

#include "engine/core/Component.h"

namespace vb {

template <class T>
class Fields;

// A marker content can put on a step object; it has no fields and does nothing by itself.
class AutoPass : public Component {
public:
    static void DeclareFields(Fields<AutoPass>&) {}
};

}  // namespace vb
