#pragma once

#include "engine/core/Ref.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Camera;
class CurlEf;
class Transform;

// The nose strip step: the drag handle follows the finger sideways while the peeling sound
// plays, and on release the curl effect peels the strip off or lets it fall back; a new press
// takes the handle over from a tween in progress. The root component of its step template;
// owned by the step object.
class NoseFlip : public StepData {
public:
    static void DeclareFields(Fields<NoseFlip>& fields);

    void BeginStep() override { StepData::BeginStep(); }
    // Called by the curl effect once the strip is off: logs "completed_unose", sparkles the
    // doll and advances the play.
    void CompleteStep() override;

    CurlEf* Curl() const { return _curlEff.Get(); }

protected:
    void OnCreated() override;
    // Starts the curl; the common start-up of a step does not run for this one.
    void OnStart() override;
    void OnUpdate() override;

private:
    void FollowFinger(Transform& handle) const;

    Ref<CurlEf> _curlEff;
    Ref<Transform> _pointer;
    Ref<Camera> _mainCamera;
    float _speed = 15;
};

}  // namespace vb
