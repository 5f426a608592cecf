#include "game/play/PlayPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/content/AssetRef.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtRect.h"
#include "engine/render/PictureSet.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace vb {

std::unique_ptr<PictureSet> PlayPictures::Gather(const GameObject& root) {
    RenderSystem* render = RenderSystem::Installed();
    if (!render) return nullptr;
    auto set = std::make_unique<PictureSet>();
    render->CollectPictures(root, *set);
    set->Start();
    char line[96];
    std::snprintf(line, sizeof line, "Loading %zu pictures (%.1f MB) for %s", set->Size(),
                  static_cast<double>(set->TotalBytes()) / (1 << 20), root.Name().c_str());
    Log::Line(line);
    return set;
}

namespace {
float WorldDensity() {
    RenderSystem* render = RenderSystem::Installed();
    return render ? render->WorldDensity() : 0;
}
}  // namespace

int PlayPictures::Prefetch(const Template& step, float densityScale) {
    const float density = WorldDensity() * densityScale;
    if (density <= 0) return 0;
    int asked = 0;
    for (const std::string& path : step.AssetPaths(AssetKind<Sprite>::NAME)) {
        AssetRef<Sprite> sprite(path);
        // Most step art is drawn at about its own size; what is drawn smaller uses this one.
        if (const Sprite* loaded = sprite.Get(); loaded && loaded->art) {
            loaded->art->Prefetch(density);
            ++asked;
        }
    }
    return asked;
}

int PlayPictures::PrefetchSprites(const GameObject& root, float densityScale) {
    const float density = WorldDensity() * densityScale;
    if (density <= 0) return 0;
    int asked = 0;
    for (const SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>()) {
        const std::shared_ptr<const Sprite>& sprite = renderer->GetSprite();
        // Drawn at the world density times its own scale, as the renderer draws it.
        const Vector3 scale = renderer->GetTransform().LossyScale();
        const float drawn = density * std::max(std::abs(scale.x), std::abs(scale.y));
        // The completion screen shows all of the doll: a large drawing's tiles of all of it.
        if (!sprite || !sprite->art || sprite->art->IsReady(drawn, ArtRect::Whole())) continue;
        sprite->art->Prefetch(drawn, ArtRect::Whole());
        ++asked;
    }
    return asked;
}

}  // namespace vb
