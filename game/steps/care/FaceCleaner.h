#pragma once

#include "game/steps/care/WipeStep.h"

namespace vb {

template <class T>
class Fields;

// The brush-cleaning mini-game: a brush glides after the finger and wipes the dirt away where it
// passes, with the cleaning sound while the finger is down. The root component of its step
// template; owned by the step object.
class FaceCleaner : public WipeStep {
public:
    static void DeclareFields(Fields<FaceCleaner>& fields);

protected:
    void Stroke() override;
};

}  // namespace vb
