#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Ref.h"

namespace vb {

class FocusPoint;

// The check points under a brush step's area and the strokes they count: while the step takes
// strokes, a point the tool reaches counts once and goes; with every point but two touched, the
// area is covered (the steps finish on the lift of the finger that covers it). A member of its
// step, which declares the points as the template's "_checkPoint" field.
class CheckPoints {
public:
    explicit CheckPoints(bool isEnabled) : _isEnabled(isEnabled) {}

    // Declares the step's points as its template field "_checkPoint".
    template <class T, class C>
    static void DeclareField(Fields<T>& fields, CheckPoints C::*member);

    void SetPoints(std::vector<Ref<FocusPoint>> points) { _points = std::move(points); }
    const std::vector<Ref<FocusPoint>>& Points() const { return _points; }
    // Counts and hides the point, only while strokes count.
    void Touch(FocusPoint& point);
    bool IsCovered() const;
    // Every point shows and listens again, and the count starts over.
    void Rearm();

    void Enable(bool isEnabled) { _isEnabled = isEnabled; }
    bool IsEnabled() const { return _isEnabled; }
    int Count() const { return _count; }

private:
    std::vector<Ref<FocusPoint>> _points;
    bool _isEnabled;
    int _count = 0;
};

template <class T, class C>
void CheckPoints::DeclareField(Fields<T>& fields, CheckPoints C::*member) {
    fields.template Property<std::vector<Ref<FocusPoint>>>(
        "_checkPoint", [member](T& step, const std::vector<Ref<FocusPoint>>& points) {
            (step.*member).SetPoints(points);
        });
}

}  // namespace vb
