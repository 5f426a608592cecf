/*
 * Stands between the play and the render system. Gather hands back a started set for the caller to
 * advance, while the prefetch calls only ask for pictures and return a count. DensityAt supplies
 * the density Prefetch works at; its 0, given when there is no render system, makes Prefetch do
 * nothing.
 */
#include "game/play/PlayPictures.h"

#include <cstdio>
#include <string>

#include "engine/content/AssetRef.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PictureSet.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/RenderSystem.h"

namespace vb {

std::unique_ptr<PictureSet> PlayPictures::Gather(const GameObject& root) {
    RenderSystem* render = RenderSystem::Installed();
    if (!render) return nullptr;
    auto set = std::make_unique<PictureSet>();
    render->CollectPictures(root, *set);
    set->Start();
    char line[96];
    // Dividing by 1 << 20 turns bytes into MB, so 3145728 bytes print as 3.0; snprintf cuts a long
    // name to fit the buffer.
    std::snprintf(line, sizeof line, "Loading %zu pictures (%.1f MB) for %s", set->Size(),
                  static_cast<double>(set->TotalBytes()) / (1 << 20), root.Name().c_str());
    Log::Info(line);
    return set;
}

float PlayPictures::DensityAt(const CameraPose& pose) {
    RenderSystem* render = RenderSystem::Installed();
    return render ? render->WorldDensityAt(pose) : 0;
}

int PlayPictures::Prefetch(const Template& step, float density) {
    if (density <= 0) return 0;
    int asked = 0;
    for (const std::string& path : step.AssetPaths(AssetKind<Sprite>::NAME)) {
        AssetRef<Sprite> sprite(path);
        // Most step art is drawn at about its own size; what is drawn smaller uses this one.
        if (const Sprite* loaded = sprite.Get(); loaded && loaded->art) {
            // Only sprites that resolve and carry art are asked for and counted, so the result can
            // be below the number of paths.
            loaded->art->Prefetch(density);
            ++asked;
        }
    }
    return asked;
}

int PlayPictures::PrefetchGlide(const GameObject& root, const CameraPose& from,
                                const CameraPose& to) {
    RenderSystem* render = RenderSystem::Installed();
    if (!render) return 0;
    PictureSet set;
    // This set is local and, unlike the one in Gather, is not started or handed out: AskAll makes
    // the requests, and the set is gone on return.
    render->CollectGlidePictures(root, from, to, set);
    return set.AskAll();
}

}  // namespace vb
