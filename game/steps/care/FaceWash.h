#pragma once

#include "game/steps/care/FaceWashBase.h"

namespace vb {

// The face-wash mini-game: the player holds a finger anywhere, a hand lathers the face and the
// foam builds up; when the foam is full the step sparkles and moves on. The root component of
// its step template; owned by the step object.
class FaceWash : public FaceWashBase {
public:
    static void DeclareFields(Fields<FaceWash>& fields);

protected:
    float LayerAlpha(float progression) const override { return progression; }
    Configs::SOUND_INDEX RubSound() const override { return Configs::SOUND_INDEX::WASH_FACE; }
};

}  // namespace vb
