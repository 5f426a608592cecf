/*
 * Builds a repeatable scene of one background and up to 40 overlapping sprites under a capture
 * camera, then runs a frame so that a benchmark starts from a scene already in motion.
 */
#include "bench/PhotoScene.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace vb::bench {

namespace {
// Turns a failed load into a null pointer, which the constructor checks before using the picture.
std::shared_ptr<const Sprite> Shared(std::optional<Sprite> sprite) {
    return sprite ? std::make_shared<const Sprite>(*sprite) : nullptr;
}
}  // namespace

PhotoScene::PhotoScene(RenderDevice& device, ImageLoader& loader) {
    render.Install(engine, device);
    const auto root = Resources::DefaultRoot();
    auto background =
        Shared(loader.LoadSprite((root / "Sprites/Background/Bg02Garden.svg").string()));
    GameObject& bg = GameObject::Create("Background");
    auto& bgRenderer = bg.AddComponent<SpriteRenderer>();
    if (background) bgRenderer.SetSprite(background);
    bgRenderer.SetSortingOrder(-10);
    auto emoji = Shared(loader.LoadSprite((root / "Sprites/Effects/EmojiHeartEyes.svg").string()));
    // A fixed seed gives the same scatter in each run, so timings can be compared.
    Random::Seed(5);
    for (int i = 0; i < 40 && emoji; ++i) {
        GameObject& piece = GameObject::Create("Piece");
        piece.GetTransform().SetPosition(
            {Random::Range(-3.0f, 3.0f), Random::Range(-9.0f, 9.0f), 0});
        piece.GetTransform().SetLocalScale({4, 4, 1});
        auto& r = piece.AddComponent<SpriteRenderer>();
        r.SetSprite(emoji);
        // Orders 0 to 39 stack the pieces one over another, all in front of the background at -10.
        r.SetSortingOrder(i);
    }
    GameObject& lens = GameObject::Create("CaptureCamera");
    lens.GetTransform().SetPosition({0, -0.5f, -10});
    camera = &lens.AddComponent<Camera>();
    // Shows y from -11.1 to 10.1, which takes in the pieces' whole range of -9 to 9.
    camera->SetOrthographicSize(10.6f);
    camera->SetDepth(-10);
    engine.Frame(1.0f / 60.0f);
}

PhotoScene::~PhotoScene() {
    render.Uninstall();
}

}  // namespace vb::bench
