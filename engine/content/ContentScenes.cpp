/*
 * Builds a scene from the template stored under "Scenes/" plus its name, so "Town" loads
 * "Scenes/Town". Loader hands Build out as a callable for a scene manager. Build loads the
 * template first, then starts its sprite files ahead of time, and only then creates the objects.
 */
#include "engine/content/ContentScenes.h"

#include "engine/content/AssetLoaders.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RasterWorker.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"

namespace vb {

SceneManager::SceneLoader ContentScenes::Loader() {
    return [](const std::string& name, Scene& scene) { return Build(name, scene); };
}

bool ContentScenes::Build(const std::string& name, Scene& scene) {
    // The instantiate calls below are given no scene, so `scene` has to be the active one already.
    // Both false returns come before any object is created.
    if (&Engine::Instance().Scenes().ActiveScene() != &scene) {
        Log::Line("ContentScenes: scene \"" + name + "\" can only be built as the active scene");
        return false;
    }
    std::shared_ptr<const Template> tmpl = Resources::Load<Template>("Scenes/" + name);
    if (!tmpl) return false;
    // The pictures the build loads one after the other are made side by side ahead of it.
    if (const AssetLoaders::Kind* kind = AssetLoaders::Find(AssetKind<Sprite>::NAME);
        kind && kind->prefetch)
        for (const std::string& path : tmpl->AssetPaths(kind->name)) {
            ResourcePath::Resolved file =
                ResourcePath::Resolve(Resources::Root(), path, kind->extensions);
            // A path that does not resolve is just skipped; prefetching never fails the build.
            if (file.Ok()) kind->prefetch(file.file);
        }
    if (tmpl->IsScene())
        (void)tmpl->InstantiateAll();
    else
        (void)tmpl->Instantiate();
    RasterWorker::DropAhead();
    return true;
}

}  // namespace vb
