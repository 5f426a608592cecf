#pragma once

#include "game/steps/care/FaceWashBase.h"

namespace vb {

// The gel-wash mini-game: the player holds a finger anywhere, a hand wipes with a cotton pad
// and the gel mask fades away; when it is gone the step sparkles and moves on. The root
// component of its step template; owned by the step object.
class FacialGelWash : public FaceWashBase {
public:
    static void DeclareFields(Fields<FacialGelWash>& fields);

protected:
    float LayerAlpha(float progression) const override { return 1 - progression; }
    Configs::SOUND_INDEX RubSound() const override { return Configs::SOUND_INDEX::GEL_WASH; }
};

}  // namespace vb
