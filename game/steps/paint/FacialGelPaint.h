#pragma once

#include "game/steps/paint/MaskPaintStep.h"

namespace vb {

template <class T>
class Fields;

// The gel mask step: the brush glides after the finger and lays the gel on the face where it
// passes; lifting the finger with every check point but two touched sparkles and moves on.
// The root component of its step template, beside its paint-on mask; owned by the step object.
class FacialGelPaint : public MaskPaintStep {
public:
    static void DeclareFields(Fields<FacialGelPaint>& fields);

    // Puts the brush away with a sparkle, logs "completed_gel" and advances the play.
    void CompleteStep() override;
};

}  // namespace vb
