#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "game/core/Configs.h"
#include "game/play/StepData.h"

namespace vb {

class Animator;
class SpriteRenderer;

// What both rubbing steps share: while the finger is held anywhere, an animated hand rubs the
// face, the progress rises with the time held and shows in a layer's alpha, and the step's rub
// sound is started again whenever the step channel has fallen silent; lifting the finger freezes
// the hand and cuts the sound. At full progress the hand goes, the doll sparkles and the step
// moves on a second later. The two steps differ in which way the layer fades and their sound
// (and their templates in their event).
class FaceWashBase : public StepData {
public:
    static constexpr float DEFAULT_SPEED = 0.3f;  // progress per second held

    float Progression() const { return _progression; }
    // Stored clamped to [0, 1].
    void SetProgression(float value);
    // Shows the progress in the layer and keeps the rub sound going.
    void UpdateProgression();

    void BeginStep() override { StepData::BeginStep(); }

protected:
    // Declares the fields after those of StepData, the layer under its own name.
    template <class T>
    static void DeclareWashFields(Fields<T>& fields, const char* layerName);

    void OnCreated() override;
    // The base start, then the layer's picture is made ahead: it is clear until the first rub.
    void OnStart() override;
    void OnUpdate() override;

    // The layer's alpha at a progress.
    virtual float LayerAlpha(float progression) const = 0;
    virtual Configs::SOUND_INDEX RubSound() const = 0;

    Ref<SpriteRenderer> _layer;
    Ref<Animator> _hand;
    Ref<GameObject> _tutorial;
    std::vector<Ref<SpriteRenderer>> _miniFoam;  // decoration only
    Color _color;
    float _progression = 0;
    float _speed = DEFAULT_SPEED;

private:
    void OnComplete();
    // Starts making the layer's picture at the density it is drawn at once it shows.
    void PrepareLayer();
};

template <class T>
void FaceWashBase::DeclareWashFields(Fields<T>& f, const char* layerName) {
    f.template Inherit<StepData>()
        .Field(layerName, &FaceWashBase::_layer)
        .Field("_hand", &FaceWashBase::_hand)
        .Field("_tutorial", &FaceWashBase::_tutorial)
        .Field("_miniFoam", &FaceWashBase::_miniFoam)
        .Field("_speed", &FaceWashBase::_speed);
}

}  // namespace vb
