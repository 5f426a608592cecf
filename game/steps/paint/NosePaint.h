#pragma once

#include "engine/core/Ref.h"
#include "game/steps/paint/MaskPaintStep.h"

namespace vb {

template <class T>
class Fields;
class SpriteRenderer;

// The nose paint step: inside a pulsing outline the brush lays a coat of paint on the nose
// where it passes; lifting the finger with every check point but two touched lets the coat
// dry (a dry layer fades in over a second, input ignored), then sparkles and moves on. The
// root component of its step template, beside its paint-on mask; owned by the step object.
class NosePaint : public MaskPaintStep {
public:
    static constexpr float FADE_TIME = 1.0f;

    static void DeclareFields(Fields<NosePaint>& fields);

    // Logs "completed_nose" and lets the coat dry; the play advances once it has.
    void CompleteStep() override;

protected:
    void OnCreated() override;

private:
    void OnDry();

    Ref<SpriteRenderer> _dryLayer;
    Ref<SpriteRenderer> _outLine;
};

}  // namespace vb
