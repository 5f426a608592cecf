/*
 * Works out whether a tap at an object's centre would reach it, and answers with either the point
 * or a reason. Find collects the matches from the loaded scenes and runs Check on them. Check
 * sends elements under a canvas to CheckElement and the rest to CheckWorldObject, and both finish
 * with Obstruction, which looks at what a raycast hits there. The first test that fails supplies
 * the reason, so the order of the tests decides which problem is reported.
 */
#include "engine/harness/TapCheck.h"

#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLocator.h"

namespace vb {

namespace {
TapTarget Refused(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

std::string Quoted(const GameObject& object) {
    return "\"" + UiLocator::PathOf(object) + "\"";
}

std::string PointText(Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// Depth first, a parent before its children, which fixes the order Find relies on. An object being
// destroyed hides its whole subtree from the search.
void Collect(GameObject& object, const std::string& name, std::vector<GameObject*>& out) {
    if (object.IsDestroying()) return;
    if (UiLocator::Matches(object, name)) out.push_back(&object);
    for (const auto& child : object.Children()) Collect(*child, name, out);
}

// Each canvas met on the way up replaces the previous one, so with nested canvases the outermost
// wins; null means there is none.
Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
    return root;
}

bool OnScreen(Vector2 p) {
    Vector2 screen = Canvas::ScreenSize();
    return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
}

// A tap at the point reaches the object when the top-most hit is the object, inside it, or
// the element it sits on (a label or icon that takes no hits of its own).
std::string Obstruction(const GameObject& object, Vector2 point, bool needsHit) {
    std::vector<RaycastResult> hits = EventSystem::RaycastAll(point);
    GameObject* top = hits.empty() ? nullptr : hits.front().object.Get();
    // No hit at all means different things: an interface element must be hit to react, so it is
    // refused, while for a world object it only means that nothing covers it.
    if (!top) return needsHit ? "takes no tap at its centre " + PointText(point) : "";
    if (top->IsWithin(object) || object.IsWithin(*top)) return "";
    return "is covered by " + Quoted(*top);
}

TapTarget CheckElement(const GameObject& object, Canvas& canvas) {
    if (!canvas.HasScreenMapping()) return Refused("its canvas is not on the screen");
    Canvas::ForceUpdateCanvases();
    std::optional<UiNode> found;
    CanvasWalker::Walk(canvas.GetGameObject(), canvas.CanvasToScreen(), [&](const UiNode& node) {
        if (node.object == &object) found = node;
        return !found;
    });
    if (!found) return Refused("is not laid out on its canvas");
    const UiNode& node = *found;
    if (node.alpha <= 0) return Refused("is invisible (its canvas group alpha is 0)");
    if (!node.interactable) return Refused("is not interactable (a canvas group turns it off)");
    if (const Selectable* control = object.GetComponent<Selectable>();
        control && !control->IsInteractable())
        return Refused("is not interactable");
    if (!node.blocksRaycasts) return Refused("lets taps through (a canvas group blocks none)");
    // The centre is mapped out of the element's own space first, because the clip and the screen
    // bounds are both tested against the mapped point.
    Vector2 centre = node.toTarget.Apply(node.localRect.Center());
    if (node.clipped && !node.clip.Contains(centre))
        return Refused("is scrolled out of its view (centre " + PointText(centre) + ")");
    if (!OnScreen(centre)) return Refused("is off the screen at " + PointText(centre));
    if (std::string why = Obstruction(object, centre, true); !why.empty()) return Refused(why);
    return {centre, ""};
}

TapTarget CheckWorldObject(const GameObject& object) {
    Camera* camera = Camera::Main();
    if (!camera) return Refused("no camera shows it");
    std::vector<SpriteRenderer*> sprites = object.GetComponents<SpriteRenderer>();
    // One enabled sprite with some alpha is enough to be seen. An object without sprites skips
    // this test and is judged by its position alone.
    if (!sprites.empty()) {
        bool seen = false;
        for (SpriteRenderer* sprite : sprites)
            seen = seen || (sprite->Enabled() && sprite->GetColor().a > 0);
        if (!seen) return Refused("is invisible (its sprite is off or transparent)");
    }
    Vector2 point = camera->WorldToScreen(object.GetTransform().Position());
    if (!OnScreen(point)) return Refused("is off the screen at " + PointText(point));
    if (std::string why = Obstruction(object, point, false); !why.empty()) return Refused(why);
    return {point, ""};
}
}  // namespace

TapTarget TapCheck::Check(const GameObject& object) {
    if (object.IsDestroying()) return Refused("is being destroyed");
    if (!object.ActiveInHierarchy()) return Refused("is hidden (inactive)");
    // Both conditions are needed: an object under a canvas but without a RectTransform is checked
    // through the camera like a world object.
    if (Canvas* canvas = RootCanvasOf(object); canvas && object.GetComponent<RectTransform>())
        return CheckElement(object, *canvas);
    return CheckWorldObject(object);
}

TapTarget TapCheck::Find(const std::string& nameOrPath) {
    std::vector<GameObject*> candidates;
    for (Scene* scene : Engine::Instance().Scenes().LoadedScenes())
        for (const auto& root : scene->Roots()) Collect(*root, nameOrPath, candidates);
    if (candidates.empty()) return Refused("nothing is named \"" + nameOrPath + "\"");
    // Interface elements draw over the world, and the one drawn last is on top.
    TapTarget nearest;
    bool nearestActive = false;
    // Walks backwards, so the match collected last is tried first.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        TapTarget target = Check(**it);
        if (target.CanTap()) return target;
        bool active = (*it)->ActiveInHierarchy();
        // Keeps the first refusal, and lets an active object replace an inactive one once. If the
        // refusals come as inactive C, active B, active A, the reason reported is B's. An empty
        // problem marks that nothing has been kept yet.
        if (nearest.problem.empty() || (active && !nearestActive)) {
            nearest = target;
            nearest.problem = Quoted(**it) + " " + target.problem;
            nearestActive = active;
        }
    }
    return nearest;
}

}  // namespace vb
