#pragma once

#include "engine/core/Component.h"

namespace vb {

template <class T>
class Fields;

// The sparkle shown when an item is put on: its look is the template's particle burst; it
// removes itself a second after it is asked to. Owned by the doll it was attached to.
class BlinkEffect : public Component {
public:
    static constexpr float LIFETIME = 1.0f;

    static void DeclareFields(Fields<BlinkEffect>& fields);

    // The effect's object is destroyed LIFETIME seconds from now.
    void DestroyEffect();

private:
    Routine DestroyLater();
};

}  // namespace vb
