/*
 * Turns the pointer state of each frame into press, drag, click and scroll calls on the handlers
 * under the pointer. Process runs in the INPUT phase: Press picks the targets of the gesture, Move
 * may turn it into a drag, and Release finishes it and clears them. Targets come from RaycastAll,
 * whose front hit is the topmost graphic, followed by a search up through its parents. Press,
 * Release and Scroll bring canvas layouts up to date before they cast, so hits match the current
 * tree.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace vb {

namespace {
// The most recently constructed system; destroying it does not bring back an earlier one.
EventSystem* g_current = nullptr;
}

EventSystem::EventSystem() {
    g_current = this;
}

EventSystem::~EventSystem() {
    // The id is meaningful only to the engine that issued it, so the generation must match before
    // _engine is used.
    if (_systemId != 0 && Engine::Exists() && Engine::Generation() == _engineGeneration)
        _engine->RemoveSystem(_systemId);
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::Current() {
    return g_current;
}

// Installing again first removes the earlier registration, so Process does not run twice a frame.
void EventSystem::Install(Engine& engine) {
    if (_systemId != 0 && Engine::Generation() == _engineGeneration)
        _engine->RemoveSystem(_systemId);
    _engine = &engine;
    _engineGeneration = Engine::Generation();
    // The callback captures this, so the object must stay at its address until the destructor
    // removes the system.
    _systemId = engine.AddSystem(FramePhase::INPUT, [this] { Process(); });
}

// The order lets a press and lift within one frame still make a full tap, and lets a drag receive
// its final position before it ends.
void EventSystem::Process() {
    Vector2 position = Input::PointerPosition();
    if (Input::IsPointerPressed()) Press(position);
    if (_held) Move(position);
    if (Input::IsPointerLifted() && _held) Release(position);
    if (Input::ScrollDelta() != Vector2{}) Scroll(position, Input::ScrollDelta());
}

// The gesture's targets are held as Components, so the handler interface is reached by a cast.
// Null when the reference is empty or the component is no PointerHandler.
PointerHandler* EventSystem::HandlerOf(const Ref<Component>& component) {
    Component* c = component.Get();
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

Component* EventSystem::FindHandler(GameObject* hit, bool drag) {
    return FindHandler(hit, drag ? &PointerHandler::HandlesDrag : &PointerHandler::HandlesPress);
}

// The nearest element wins, and on one element the first matching component. Inactive handlers are
// passed over, so the event goes on to one further up. Press and drag are searched separately: a
// press on a button inside a scrolling area can give the button the press and the area the drag.
Component* EventSystem::FindHandler(GameObject* hit, bool (PointerHandler::*handles)() const) {
    for (GameObject* o = hit; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (!handler || !component->IsActiveAndEnabled()) continue;
            if ((handler->*handles)()) return component.get();
        }
    }
    return nullptr;
}

void EventSystem::Scroll(Vector2 position, Vector2 steps) {
    Canvas::ForceUpdateCanvases();
    auto hits = RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().object.Get();
    Component* target = FindHandler(hit, &PointerHandler::HandlesScroll);
    // A scroll step has no press of its own, so the current position stands in for the press
    // position and the movement is zero.
    if (PointerHandler* handler = target ? dynamic_cast<PointerHandler*>(target) : nullptr)
        handler->OnScroll({position, position, {}, steps});
}

void EventSystem::Press(Vector2 position) {
    Canvas::ForceUpdateCanvases();
    auto hits = RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().object.Get();
    // Both targets are fixed here for the whole gesture. With nothing hit they stay empty, and
    // moving over a control later does not pick it up.
    _press.Reset(FindHandler(hit, false));
    _drag.Reset(FindHandler(hit, true));
    _held = true;
    _dragging = false;
    _eligibleForClick = true;
    _pressPosition = position;
    _lastPosition = position;
    // Called last, when the state of the gesture is complete.
    if (PointerHandler* handler = HandlerOf(_press))
        handler->OnPointerDown({position, position, {}, {}});
}

void EventSystem::Move(Vector2 position) {
    if (position == _lastPosition) return;
    PointerEvent event{position, _pressPosition, position - _lastPosition, {}};
    _lastPosition = position;
    // Distance is measured from the press point, so small moves add up: with a threshold of 10,
    // moves of 6 and then 5 in one direction start the drag on the second.
    if (!_dragging && _drag && Vector2::Distance(position, _pressPosition) >= _dragThreshold) {
        // The drag takes the press over: the pressed control lets go and will not click.
        if (_press && !(_press == _drag)) {
            if (PointerHandler* pressed = HandlerOf(_press)) pressed->OnPointerUp(event);
            _press.Reset();
        }
        // Stays off for the rest of the gesture, so dragging back to the start does not click.
        // This matters when one component handles both press and drag, as its press is kept.
        _eligibleForClick = false;
        _dragging = true;
        if (PointerHandler* dragged = HandlerOf(_drag)) dragged->OnBeginDrag(event);
    }
    // The move that starts a drag also reaches this line, so OnBeginDrag is followed at once by
    // OnDrag with the same event.
    if (_dragging)
        if (PointerHandler* dragged = HandlerOf(_drag)) dragged->OnDrag(event);
}

void EventSystem::Release(Vector2 position) {
    // Process calls Move first, which has already updated _lastPosition, so the movement reported
    // here is zero.
    PointerEvent event{position, _pressPosition, position - _lastPosition, {}};
    if (PointerHandler* pressed = HandlerOf(_press)) {
        pressed->OnPointerUp(event);
        if (_eligibleForClick) {
            // OnPointerUp may have changed the interface, so the layout is refreshed before the
            // second cast.
            Canvas::ForceUpdateCanvases();
            auto hits = RaycastAll(position);
            GameObject* hit = hits.empty() ? nullptr : hits.front().object.Get();
            // A click needs the release to find the same handler as the press. It may be over
            // another child, such as a label and then the background of one button.
            if (FindHandler(hit, false) == _press.Get()) pressed->OnPointerClick(event);
        }
    }
    if (_dragging)
        if (PointerHandler* dragged = HandlerOf(_drag)) dragged->OnEndDrag(event);
    // Cleared only after the last callbacks, which still need the targets.
    _press.Reset();
    _drag.Reset();
    _held = false;
    _dragging = false;
    _eligibleForClick = false;
}

// Canvases come topmost first, but each is walked in drawing order, so its hits are reversed when
// added. A panel, its button and the button's label come out as label, button, panel. Group alpha
// plays no part in the test.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    for (Canvas* canvas : Canvas::RootCanvasesTopFirst()) {
        if (!canvas->HasScreenMapping()) continue;
        std::vector<RaycastResult> inCanvas;
        CanvasWalker::Walk(
            canvas->GetGameObject(), canvas->CanvasToScreen(), [&](const UiNode& node) {
                // Skips this node but still visits its children, because a group below that
                // ignores its parents may block raycasts again.
                if (!node.blocksRaycasts) return true;
                if (node.clipped && !node.clip.Contains(screenPoint)) return true;
                // An element scaled to zero has no inverse and cannot be hit.
                if (!UiGeometry::Invertible(node.toTarget)) return true;
                // Takes the point from screen pixels into the element's own frame, where localRect
                // is expressed.
                Vector2 local = node.toTarget.Inverse().Apply(screenPoint);
                for (const auto& component : node.object->Components()) {
                    auto* graphic = dynamic_cast<Graphic*>(component.get());
                    if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget())
                        continue;
                    if (!graphic->HitTest(local, node.localRect)) continue;
                    inCanvas.push_back({Ref<GameObject>(node.object), Ref<Graphic>(graphic),
                                        Ref<Canvas>(canvas), node.object->Layer(), screenPoint});
                }
                return true;
            });
        // Drawn later is on top.
        results.insert(results.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return results;
}

// Counts a hit at any depth, even one covered by another layer. Uses the layout as it stands,
// without refreshing it first.
bool EventSystem::IsPointOverLayer(Vector2 screenPoint, int layer) {
    auto hits = RaycastAll(screenPoint);
    return std::any_of(hits.begin(), hits.end(),
                       [layer](const RaycastResult& r) { return r.layer == layer; });
}

}  // namespace vb
