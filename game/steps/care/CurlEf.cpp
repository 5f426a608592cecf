/*
 * Turns the handle's x into positions for the mask, front, mirrored back and outline. InitCurl
 * must come first: it measures the start and end that Percent, the release and the layout work
 * from, and sets the flag that lets OnLateUpdate run. ReleasePointer moves only the handle, by
 * tween, and the layout follows it; a finished fly-off completes the step and stops the layout.
 */
#include "game/steps/care/CurlEf.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/play/StepData.h"

namespace vb {

void CurlEf::DeclareFields(Fields<CurlEf>& f) {
    f.Field("_front", &CurlEf::_front)
        .Field("_back", &CurlEf::_back)
        .Field("_mask", &CurlEf::_mask)
        .Field("_outline", &CurlEf::_outline)
        .Field("_pointer", &CurlEf::_pointer)
        .Field("_offSet", &CurlEf::_offSet)
        .Field("_step", &CurlEf::_step);
}

void CurlEf::OnCreated() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        _canvas = Ref<Canvas>(*canvas);
        canvas->SetCamera(Camera::Main());
    }
    _isStart = false;
}

void CurlEf::InitCurl() {
    Transform* front = _front.Get();
    if (!front) return;
    _fixedPos = front->Position();
    const RectTransform* rect = front->GetGameObject().GetComponent<RectTransform>();
    const float width = rect ? rect->Size().x : 0;
    // Half the strip's width in world units: 200 wide at a scale of 0.01 gives 1. Around x 0 with
    // an _offSet of 0.2, the end is 1 and the start -0.8.
    const float half = width * GetTransform().LossyScale().x * 0.5f;
    _endPos = Vector3(_fixedPos.x + half, _fixedPos.y, 0);
    _startPos = Vector3(_fixedPos.x - half + _offSet, _fixedPos.y, 0);
    _isStart = true;
}

float CurlEf::Percent() const {
    const Transform* pointer = _pointer.Get();
    const float span = _endPos.x - _startPos.x;
    if (!pointer || span == 0) return 0;
    return Mathf::Clamp01((pointer->Position().x - _startPos.x) / span);
}

void CurlEf::ReleasePointer() {
    Transform* pointer = _pointer.Get();
    if (!pointer) return;
    // With start -0.8 and end 1, a handle at 0.5 is 1.3 / 1.8 = 0.72 peeled and flies to 1.2; at
    // 0.4 it is 0.67 and goes back to -1.
    if (Percent() >= PEEL_SHARE) {
        Ref<CurlEf> self(*this);
        Tweens::MoveX(*pointer, _endPos.x + _offSet, TWEEN_TIME).OnComplete([self] {
            CurlEf* curl = self.Get();
            if (!curl) return;
            if (StepData* step = curl->_step.Get()) step->CompleteStep();
            curl->_isStart = false;
        });
        return;
    }
    // Back to the strip's left edge: it lies flat again and can be peeled once more.
    Tweens::MoveX(*pointer, _startPos.x - _offSet, TWEEN_TIME);
}

void CurlEf::OnLateUpdate() {
    const Transform* pointer = _pointer.Get();
    if (!_isStart || !pointer) return;
    const Vector3 fold = pointer->Position();
    // The mask moves before the front, which hangs under it; the other way round it would drag the
    // front off _fixedPos.
    if (Transform* mask = _mask.Get()) mask->SetPosition(fold);
    // The front stays on the nose whatever the mask it hangs under does.
    if (Transform* front = _front.Get()) front->SetPosition(_fixedPos);
    // The turned-over part is the mirror of the strip's start about the fold.
    if (Transform* back = _back.Get())
        back->SetPosition(Vector3(2 * fold.x - _startPos.x, _fixedPos.y, 0));
    if (Transform* outline = _outline.Get()) outline->SetPosition(Vector3(fold.x, _fixedPos.y, 0));
}

}  // namespace vb
