/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel and its own leftover
 * speed. GetBounds expresses both rectangles in the viewport's frame, CalculateOffset turns them
 * into the correction that keeps the view covered, and SetContentPosition applies a move and tells
 * the listeners. A drag places the content from the positions stored at its start, while
 * OnLateUpdate samples the speed; after the release OnLateUpdate uses that speed to glide, or
 * springs the content back from an edge.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace vb {

namespace {
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// Takes temporaries such as the result of Size(), which the reference version above cannot bind
// to.
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far the content moves when pulled `overStretch` past an edge: less and less the further
// it is pulled, never more than the view.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.0f : 1.0f;
    // With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35; a pull of 200 gives
    // about 52.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target, frame-rate independent.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or crossed the target from either side; it then lands exactly
    // there and stops, so the spring does not swing past.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}
}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content.Reset(content);
    // Without this the next late update during a drag would read the jump from the old content's
    // position to the new one's as speed.
    _hasPrevious = false;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetGameObject().GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport.Reset(viewport);
}

bool ScrollRect::GetBounds(Bounds& bounds) const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return false;
    bounds.view = viewport->Rect();
    Affine2D contentToView;
    // For a direct child one matrix is enough; otherwise the path goes up to the root canvas and
    // back down, which needs an invertible viewport matrix.
    if (content->GetGameObject().Parent() == &viewport->GetGameObject()) {
        contentToView = content->LocalMatrix(bounds.view);
    } else {
        Affine2D viewToCanvas = viewport->LocalToCanvas();
        if (!UiGeometry::Invertible(viewToCanvas)) return false;
        contentToView = viewToCanvas.Inverse() * content->LocalToCanvas();
    }
    bounds.content = UiGeometry::Bounds(UiGeometry::Corners(contentToView, content->Rect()));
    // A content smaller than the view counts as filling it, around the content's pivot.
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Axis(bounds.view.Size(), axis) - Axis(bounds.content.Size(), axis);
        if (excess <= 0) continue;
        // The pivot shares out the missing size: a content 100 high in a view of 300 with pivot y
        // 1 gets all 200 added below, so it rests at the top.
        Axis(bounds.content.min, axis) -= excess * Axis(pivot, axis);
        Axis(bounds.content.max, axis) += excess * (1 - Axis(pivot, axis));
    }
    return true;
}

// Returns what must be added to `delta` so that no gap opens between a content edge and the view
// edge. For a view from 0 to 100 and a content from 0 to 300, a delta of 20 on x leaves a gap of
// 20 on the left and gives -20. Axes that do not scroll give 0.
Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
    Vector2 offset;
    if (_movement == MovementType::UNRESTRICTED) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical)) continue;
        float min = Axis(b.content.min, axis) + Axis(delta, axis);
        float max = Axis(b.content.max, axis) + Axis(delta, axis);
        float viewMin = Axis(b.view.min, axis);
        float viewMax = Axis(b.view.max, axis);
        if (axis == 0) {
            if (min > viewMin)
                offset.x = viewMin - min;
            else if (max < viewMax)
                offset.x = viewMax - max;
        } else {
            if (max < viewMax)
                offset.y = viewMax - max;
            else if (min > viewMin)
                offset.y = viewMin - min;
        }
    }
    return offset;
}

bool ScrollRect::ScreenToViewport(Vector2 screen, Vector2& local) const {
    RectTransform* viewport = Viewport();
    if (!viewport) return false;
    Canvas* canvas = viewport->RootCanvas();
    if (!canvas || !canvas->HasScreenMapping()) return false;
    // The right-hand matrix applies first: viewport to canvas, then canvas to screen. Its inverse
    // takes the pointer back.
    Affine2D toScreen = canvas->CanvasToScreen() * viewport->LocalToCanvas();
    if (!UiGeometry::Invertible(toScreen)) return false;
    local = toScreen.Inverse().Apply(screen);
    return true;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Vector2 now = content->AnchoredPosition();
    if (!_horizontal) position.x = now.x;
    if (!_vertical) position.y = now.y;
    // Listeners hear about real moves only, so a content held against an edge raises no events.
    if (position == now) return;
    content->SetAnchoredPosition(position);
    _onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled() || !_content) return;
    // Starts from the press, not the current position, so the distance travelled before the drag
    // threshold is not lost.
    if (!ScreenToViewport(event.pressPosition, _pointerStart)) return;
    _contentStart = _content->AnchoredPosition();
    _velocity = {};
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_dragging || !IsActiveAndEnabled() || !_content) return;
    Vector2 cursor;
    if (!ScreenToViewport(event.position, cursor)) return;
    // Measured from the start of the drag rather than added up per event, so corrections at an
    // edge do not build up and the content stays under the finger on the way back.
    Vector2 position = _contentStart + (cursor - _pointerStart);
    Bounds bounds;
    if (!GetBounds(bounds)) return;
    // The bounds describe the content where it is now, so the wanted place is passed as a
    // difference from it.
    Vector2 offset = CalculateOffset(bounds, position - _content->AnchoredPosition());
    position += offset;
    if (_movement == MovementType::ELASTIC) {
        // Past an edge the content only follows the finger part of the way.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, bounds.view.Width());
        if (offset.y != 0) position.y -= RubberDelta(offset.y, bounds.view.Height());
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    // The speed is left alone, as OnLateUpdate glides on with it.
    _dragging = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    RectTransform* content = _content.Get();
    if (!IsActiveAndEnabled() || !content || _dragging) return;
    Bounds bounds;
    if (!GetBounds(bounds)) return;
    // Turning the wheel down (or swiping the touchpad right) shows what lies below or further
    // on: the content moves up (its y grows) or left.
    Vector2 move(-event.scroll.x, -event.scroll.y);
    // A view that scrolls sideways alone also obeys the vertical wheel: one step down gives x =
    // -1, moving the content left.
    if (_horizontal && !_vertical) move = Vector2(event.scroll.y - event.scroll.x, 0);
    move = move * _scrollSensitivity;
    if (!_horizontal) move.x = 0;
    if (!_vertical) move.y = 0;
    // Stops at the edge in elastic mode too; the rubber stretch belongs to drags.
    move += CalculateOffset(bounds, move);
    _velocity = {};
    SetContentPosition(content->AnchoredPosition() + move);
}

void ScrollRect::OnDisabled() {
    _dragging = false;
    _velocity = {};
}

void ScrollRect::OnLateUpdate() {
    RectTransform* content = _content.Get();
    float dt = Time::UnscaledDeltaTime();
    // A zero time step would divide by zero in the speed sample below.
    if (!content || dt <= 0) return;
    Bounds bounds;
    if (!GetBounds(bounds)) return;
    Vector2 offset = CalculateOffset(bounds, {});
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // A reference into _velocity, so the changes below last into the next frame.
            float& speed = Axis(_velocity, axis);
            // Chosen per axis: one axis can spring back while the other still glides.
            if (_movement == MovementType::ELASTIC && Axis(offset, axis) != 0) {
                float& p = Axis(position, axis);
                p = SmoothDamp(p, p + Axis(offset, axis), speed, _elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (_inertia) {
                // The rate is the share of speed left after one second: at 0.25, a speed of 800
                // falls to 400 in half a second, whatever the frame rate.
                speed *= std::pow(_decelerationRate, dt);
                // Decay alone approaches zero without settling there, so a crawl below one unit
                // per second is cut off.
                if (std::fabs(speed) < 1) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (_movement == MovementType::CLAMPED) {
            position += CalculateOffset(bounds, position - content->AnchoredPosition());
        }
        SetContentPosition(position);
    }
    if (_dragging && _inertia && _hasPrevious) {
        Vector2 fresh = (content->AnchoredPosition() - _previousPosition) / dt;
        // Blends towards the newest sample, a fifth of the way at dt 0.02, so one uneven frame
        // does not decide the speed at release.
        _velocity = Vector2::Lerp(_velocity, fresh, std::min(1.0f, dt * 10));
    }
    // Recorded outside drags as well, so the first frame of a drag has a position to compare with.
    _previousPosition = content->AnchoredPosition();
    _hasPrevious = true;
}

// 0 means the left or bottom edges meet, 1 the right or top ones. A view from 0 to 100 over a
// content from -50 to 250 hides 200, with 50 of it before the view, giving 0.25. A stretched
// content can give values outside 0 to 1.
Vector2 ScrollRect::NormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {};
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Axis(b.content.Size(), axis) - Axis(b.view.Size(), axis);
        float fromMin = Axis(b.view.min, axis) - Axis(b.content.min, axis);
        // With nothing hidden there is no range to divide by, so the result is one end or the
        // other.
        if (hidden <= 0.001f)
            Axis(result, axis) = fromMin > 0.001f ? 1.0f : 0.0f;
        else
            Axis(result, axis) = fromMin / hidden;
    }
    return result;
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
    RectTransform* content = _content.Get();
    Bounds b;
    if (!content || !GetBounds(b)) return;
    float hidden = Axis(b.content.Size(), axis) - Axis(b.view.Size(), axis);
    // The reverse of NormalizedPosition: 0.25 of 200 hidden puts the content's minimum 50 before
    // the view's. The value is not clamped, and an axis closed to dragging moves too.
    float targetMin = Axis(b.view.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    Axis(position, axis) += targetMin - Axis(b.content.min, axis);
    if (position != content->AnchoredPosition()) {
        content->SetAnchoredPosition(position);
        _onValueChanged.Invoke(NormalizedPosition());
    }
    // Ends any glide on this axis, which would otherwise carry the content away from the place
    // just set.
    Axis(_velocity, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each call measures the bounds afresh and raises its own event, so listeners may be called
    // twice, first with the old y.
    SetAxisNormalized(0, position.x);
    SetAxisNormalized(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetAxisNormalized(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetAxisNormalized(1, value);
}

}  // namespace vb
