#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace vb {

template <class T>
class Fields;
class Canvas;
class StepData;
class Transform;

// The page curl of the nose strip, drawn on a canvas placed in the world: every frame it lays
// the strip out around the drag handle, which is the fold line, with the peeled part turned
// over and mirrored about it. On release it peels the strip off (70 % of the way or more) and
// completes its step, or lets the strip fall back. Sits inside the nose strip step's template;
// owned by its object.
class CurlEf : public Component {
public:
    static constexpr float PEEL_SHARE = 0.7f;
    static constexpr float TWEEN_TIME = 0.5f;

    static void DeclareFields(Fields<CurlEf>& fields);

    // Measures the strip where it lies and starts the layout.
    void InitCurl();
    // Flies the strip off or lets it fall back, from where the handle is now.
    void ReleasePointer();
    // How far the handle has peeled the strip, 0 to 1.
    float Percent() const;

    bool IsStart() const { return _isStart; }
    Vector3 StartPos() const { return _startPos; }
    Vector3 EndPos() const { return _endPos; }
    Vector3 FixedPos() const { return _fixedPos; }
    float OffSet() const { return _offSet; }
    Transform* Pointer() const { return _pointer.Get(); }

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    Ref<Transform> _front;
    Ref<Transform> _back;
    Ref<Transform> _mask;
    Ref<Transform> _outline;
    Ref<Transform> _pointer;
    float _offSet = 0;
    Ref<StepData> _step;
    Ref<Canvas> _canvas;
    Vector3 _startPos;
    Vector3 _endPos;
    Vector3 _fixedPos;
    bool _isStart = false;
};

}  // namespace vb
