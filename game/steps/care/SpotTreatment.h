#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/play/StepData.h"

namespace vb {

class Camera;
class Transform;

// A tap-to-treat step: the tool glides after the finger, each spot it reaches is treated (each
// kind of step says how) while the tool hops onto it, and once every spot is done the tool is
// put away, the doll sparkles and the step moves on. Owned by the step object.
class SpotTreatment : public StepData {
public:
    void BeginStep() override { StepData::BeginStep(); }
    void OnTriggerFocus(FocusPoint& point) override;

    bool IsTouchEnabled() const { return _enableTouch; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

    virtual Transform* Tool() const = 0;
    virtual int SpotCount() const = 0;
    // Starts treating spot `index` and calls `done` once it is treated; where the tool's tip
    // hops to, or nothing when that spot cannot be treated.
    virtual std::optional<Vector3> Treat(int index, std::function<void()> done) = 0;
    // How far above the tool's origin its tip sits.
    virtual float TipOffset() const = 0;

    int TreatedCount() const { return _count; }

    float _speed = 7.5f;

private:
    void OnSpotDone();

    Ref<Camera> _mainCamera;
    bool _enableTouch = true;
    int _count = 0;
};

}  // namespace vb
