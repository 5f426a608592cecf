#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace vb {

class Component;
class Engine;
class PointerHandler;

// Delivers the one pointer to the interface: each frame, after the input is fed, a press goes
// to the top-most element under the pointer that takes presses (its nearest press handler),
// a move past the drag threshold hands the press to the nearest drag handler (a scroll view)
// and cancels the click, a release over the pressed element clicks it, and the wheel scrolls
// the nearest scroll view under the pointer. Elements under a
// canvas group that blocks no raycasts are passed through. Gameplay still reads the raw
// pointer from Input, whatever is under it.
//
// The app owns one and registers it in the INPUT phase after the system that feeds Input:
//   vb::EventSystem events;  events.Install(engine);
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The one installed now (the last constructed), or null.
    static EventSystem* Current();

    // Adds Process to the engine's INPUT phase (removed again when this is destroyed).
    void Install(Engine& engine);
    // Reads Input and delivers this frame's pointer events.
    void Process();

    // Reference pixels the pointer must travel before a press becomes a drag.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    bool IsDragging() const { return _dragging; }

    // Every raycast-target graphic under the point (reference pixels, origin top left), the
    // top-most first, skipping those clipped away or under a group that blocks no raycasts.
    [[nodiscard]] static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether any element under the point is on the object layer.
    static bool IsPointOverLayer(Vector2 screenPoint, int layer);

private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    // The wheel goes to the nearest scroll handler under the pointer, held or not.
    void Scroll(Vector2 position, Vector2 steps);
    static Component* FindHandler(GameObject* hit, bool drag);
    static Component* FindHandler(GameObject* hit, bool (PointerHandler::*handles)() const);
    static PointerHandler* HandlerOf(const Ref<Component>& component);

    Engine* _engine = nullptr;
    uint64_t _engineGeneration = 0;
    int _systemId = 0;
    float _dragThreshold = 10;

    Ref<Component> _press;
    Ref<Component> _drag;
    bool _held = false;
    bool _dragging = false;
    bool _eligibleForClick = false;
    Vector2 _pressPosition;
    Vector2 _lastPosition;
};

}  // namespace vb
