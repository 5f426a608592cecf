/*
 * Fills the active scene from the template at "Scenes/" plus the scene's name, and reports false
 * if the template does not load.
 */
#include "engine/resources/ContentScenes.h"

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace vb {

SceneManager::SceneLoader ContentScenes::Loader() {
    return [](const std::string& name, Scene& scene) { return Build(name, scene); };
}

bool ContentScenes::Build(const std::string& name, Scene& scene) {
    // The instantiate calls below take no scene argument, so a scene that is not active is refused
    // before anything loads.
    if (&Engine::Instance().Scenes().ActiveScene() != &scene) {
        Log::Line("ContentScenes: scene \"" + name + "\" can only be built as the active scene");
        return false;
    }
    std::shared_ptr<const Template> tmpl = Resources::Load<Template>("Scenes/" + name);
    if (!tmpl) return false;
    if (tmpl->IsScene())
        (void)tmpl->InstantiateAll();
    else
        (void)tmpl->Instantiate();
    return true;
}

}  // namespace vb
