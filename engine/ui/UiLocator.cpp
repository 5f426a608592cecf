/*
 * Turns an element name into a screen point by walking the canvases as they are drawn. Find()
 * brings the canvases up to date first, so that the positions it reads are current, then tries
 * root canvases from the top down and stops at the first with a match. Matches() decides on names,
 * building the full path only when the plain name differs and the query holds a slash.
 */
#include "engine/ui/UiLocator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"

namespace vb {

std::string UiLocator::PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

bool UiLocator::Matches(const GameObject& object, std::string_view name) {
    if (name.empty()) return false;
    if (object.Name() == name) return true;
    if (name.find('/') == std::string_view::npos) return false;
    std::string path = PathOf(object);
    if (path == name) return true;
    // The match must begin at a whole name: "Lobby/Play" fits "Canvas/Lobby/Play", where index 17
    // - 10 - 1 = 6 is a slash, but not "Canvas/OldLobby/Play".
    return path.size() > name.size() && path.ends_with(name) &&
           path[path.size() - name.size() - 1] == '/';
}

std::optional<Vector2> UiLocator::Find(std::string_view name) {
    Canvas::ForceUpdateCanvases();
    for (Canvas* canvas : Canvas::RootCanvasesTopFirst()) {
        if (!canvas->HasScreenMapping()) continue;
        std::optional<Vector2> found;
        CanvasWalker::Walk(canvas->GetGameObject(), canvas->CanvasToScreen(),
                           [&](const UiNode& node) {
                               // Nothing below a fully transparent group can be seen.
                               if (node.alpha <= 0) return false;
                               if (!node.rect || !Matches(*node.object, name)) return true;
                               Vector2 centre = node.toTarget.Apply(node.localRect.Center());
                               // An element whose centre is clipped away is passed over, but its
                               // children are still visited.
                               if (node.clipped && !node.clip.Contains(centre)) return true;
                               found = centre;  // later in the walk is drawn on top
                               return true;
                           });
        if (found) return found;
    }
    return std::nullopt;
}

}  // namespace vb
