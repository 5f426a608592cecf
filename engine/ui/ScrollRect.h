#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace vb {

class RectTransform;

enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

// A scroll view: dragging moves its content rectangle inside the viewport (vertically,
// horizontally or both); released, the content glides on with decaying speed and, past an
// edge, springs back (ELASTIC) or stops at it (CLAMPED). The content must be a direct child
// of the viewport (which is the scroll view's own rectangle unless set); put a RectMask on the
// viewport to clip. Owned by its GameObject.
class ScrollRect final : public Component, public PointerHandler {
public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType type) { _movement = type; }
    // Seconds the spring back from past an edge roughly takes.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    // The share of the glide speed left after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    // 0 at the left or bottom edge, 1 at the right or top edge of the content.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    // Raised with the normalised position whenever the content moves.
    UiEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    // Reference pixels one wheel step moves the content.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float pixels) { _scrollSensitivity = pixels; }

    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    // The wheel moves the content, never past its edges; a list that scrolls only sideways
    // takes the wheel's up and down as left and right.
    void OnScroll(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    struct Bounds {
        UiRect view;
        UiRect content;
    };
    // Both rectangles in the viewport's frame; false without content.
    bool GetBounds(Bounds& bounds) const;
    // How far the content, moved by `delta`, would have to move back to be inside the view.
    Vector2 CalculateOffset(const Bounds& bounds, Vector2 delta) const;
    bool ScreenToViewport(Vector2 screen, Vector2& local) const;
    void SetContentPosition(Vector2 position);
    void SetAxisNormalized(int axis, float value);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    MovementType _movement = MovementType::ELASTIC;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 120;

    bool _dragging = false;
    Vector2 _velocity;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
    UiEvent<Vector2> _onValueChanged;
};

}  // namespace vb
