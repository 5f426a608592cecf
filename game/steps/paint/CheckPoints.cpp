#include "game/steps/paint/CheckPoints.h"

#include "game/play/FocusPoint.h"

namespace vb {

void CheckPoints::Touch(FocusPoint& point) {
    if (!_isEnabled) return;
    ++_count;
    point.GetGameObject().SetActive(false);
}

bool CheckPoints::IsCovered() const {
    // Two points may be missed: the last edges of an area are hard to reach with a finger.
    return _count >= static_cast<int>(_points.size()) - 2;
}

void CheckPoints::Rearm() {
    for (const Ref<FocusPoint>& point : _points) {
        FocusPoint* p = point.Get();
        if (!p) continue;
        p->GetGameObject().SetActive(true);
        p->ToggleState(true);
    }
    _count = 0;
}

}  // namespace vb
