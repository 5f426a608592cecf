/*
 * Builds a sprite scene in code, from the main camera to a layer of dirt on a doll's face that can
 * be wiped off. The building steps share one DemoBuild, which carries the target scene and the
 * sprite cache and remembers whether a load failed. The mask layer is settled first, because the
 * main camera must leave it out and the mask camera must draw nothing else. The pointer then moves
 * a brush on that layer, the mask camera draws the brush into a texture, and the dirt quad reads
 * that texture to know where to hide.
 */
#include "app/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Layers.h"
#include "engine/scene2d/MaskedQuadRenderer.h"
#include "engine/scene2d/PointerFollower.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/scene2d/SpriteCache.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace vb {

namespace {
constexpr int MASK_LAYER_FALLBACK = 8;

// What every building step shares: where objects go, where sprites come from, and whether
// every sprite was found.
struct DemoBuild {
    Scene& scene;
    SpriteCache& sprites;
    // Starts true and is only ever cleared, so one missing sprite is still remembered after later
    // loads succeed.
    bool allFound = true;
};

// Passes a null result on, so the caller chooses what to do: AddSprite hands it to its renderer,
// while AddWipeableDirt stops.
std::shared_ptr<const Sprite> Load(DemoBuild& build, const std::string& path) {
    auto sprite = build.sprites.Load(path);
    if (!sprite) build.allFound = false;
    return sprite;
}

// The position is relative to the parent when there is one: the head at y 5.755 under a doll at y
// -0.3 ends up at world y 5.455. Only a root is moved to the build's scene, since a child goes
// where its parent is.
GameObject& AddObject(DemoBuild& build, const std::string& name, Vector3 position,
                      Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    if (!parent && object.GetScene() != &build.scene) object.MoveToScene(build.scene);
    object.GetTransform().SetLocalPosition(position);
    return object;
}

SpriteRenderer& AddSprite(DemoBuild& build, const std::string& name, const std::string& path,
                          Vector3 position, std::string_view sortingLayer, int order,
                          Transform* parent = nullptr) {
    auto& renderer = AddObject(build, name, position, parent).AddComponent<SpriteRenderer>();
    renderer.SetSprite(Load(build, path));
    renderer.SetSortingLayer(SortingLayers::IndexOf(sortingLayer));
    renderer.SetSortingOrder(order);
    return renderer;
}

// Looks the name up first, so a layer already called "Mask" keeps its number. A negative result
// means no layer has the name, and the fallback slot is then given it.
int MaskLayer() {
    int layer = Layers::NameToLayer("Mask");
    if (layer >= 0) return layer;
    Layers::SetName(MASK_LAYER_FALLBACK, "Mask");
    return MASK_LAYER_FALLBACK;
}

void AddSparkles(DemoBuild& build, Vector3 position) {
    auto& emitter = AddObject(build, "Sparkles", position).AddComponent<ParticleEmitter>();
    emitter.SetSortingLayer(SortingLayers::IndexOf("UI"));
    ParticleSettings s;
    s.burstCount = 24;
    s.emissionRate = 6;
    s.lifetime = {0.6f, 1.4f};
    s.startSpeed = {1, 3};
    s.spawnRadius = 0.6f;
    s.gravity = {0, -1.5f};
    s.startScale = 0.9f;
    s.endScale = 0.2f;
    s.startAlpha = 1;
    s.endAlpha = 0;
    s.spin = {-180, 180};
    s.sprites = {Load(build, "Sprites/Effects/Sparkle")};
    emitter.SetSettings(std::move(s));
}

// Dirt over the face, wiped where the brush passes: the mask camera frames the dirt quad
// exactly and sees only the brush, clearing just on its first two frames.
void AddWipeableDirt(DemoBuild& build, RenderDevice& device, Transform& doll, Camera& mainCamera,
                     int maskLayer) {
    auto art = Load(build, "Sprites/Care/Dirt");
    // Without the art there is no size for the quad or the mask, so the brush, the sponge and the
    // mask camera are not made either.
    if (!art) return;
    GameObject& dirt = AddObject(build, "Dirt", {0.04f, 4.085f, 0}, &doll);
    dirt.GetTransform().SetLocalScale({art->size.x, art->size.y, 1});
    // Taking the art's own pixel size gives the mask the same proportions as the quad, so a
    // painted spot falls on the matching spot of the dirt.
    auto mask = std::make_shared<RenderTexture>(device.Renderer(), art->source.w, art->source.h);
    auto& quad = dirt.AddComponent<MaskedQuadRenderer>();
    // One above the head's order of 30, so the dirt is drawn over the face.
    quad.SetSortingOrder(31);
    quad.GetMaterial()->SetTexture(Material::MAIN_TEX, art);
    quad.GetMaterial()->SetTexture(Material::MASK_TEX, mask);
    quad.GetMaterial()->SetEffect(MaskEffect::HIDE_WHERE_PAINTED);

    // The camera has no parent, so it needs the world position: the doll at (0, -0.3) plus the
    // dirt's (0.04, 4.085) gives (0.04, 3.785).
    Vector3 centre = dirt.GetTransform().Position();
    auto& maskCamera =
        AddObject(build, "MaskCamera", {centre.x, centre.y, -10}).AddComponent<Camera>();
    // The orthographic size is half the view's height, so a quad 2 units tall needs a size of 1 to
    // fill the texture from edge to edge.
    maskCamera.SetOrthographicSize(dirt.GetTransform().LossyScale().y * 0.5f);
    maskCamera.SetTargetTexture(mask);
    maskCamera.SetCullingMask(Layers::Bit(maskLayer));
    maskCamera.SetBackgroundColor(Color::Clear());
    // Later frames draw over what the texture already holds, so a wiped place stays wiped after
    // the brush has moved on.
    maskCamera.ClearOnlyFirstFrames(2);

    SpriteRenderer& brush = AddSprite(build, "Brush", "Sprites/Effects/Glow", {}, "Default", 0);
    // The main camera's culling mask leaves this layer out, so the player doesn't see the brush
    // itself but the sponge that moves with it.
    brush.GetGameObject().SetLayer(maskLayer);
    brush.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto& follow = brush.GetGameObject().AddComponent<PointerFollower>();
    // The follower takes the main camera, not the mask camera, because the player points at things
    // in the main view.
    follow.SetCamera(&mainCamera);

    // A sponge the player sees under the finger while wiping.
    SpriteRenderer& sponge =
        AddSprite(build, "Sponge", "Sprites/Tools/FaceSponge", {}, "Foreground", 10);
    sponge.GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    sponge.GetGameObject().AddComponent<PointerFollower>().SetCamera(&mainCamera);
}
}  // namespace

bool BuildDemoScene(Scene& scene, SpriteCache& sprites, RenderDevice& device) {
    DemoBuild build{scene, sprites};
    int maskLayer = MaskLayer();

    GameObject& cameraObject = AddObject(build, "Main Camera", {0, 0, -10});
    cameraObject.SetTag(Camera::MAIN_CAMERA_TAG);
    auto& camera = cameraObject.AddComponent<Camera>();
    // Half the view's height: 19.2 units in all, or 1920 art pixels.
    camera.SetOrthographicSize(9.6f);  // 100 art pixels a unit on the reference view
    camera.SetBackgroundColor(Color(0.98f, 0.86f, 0.9f));
    camera.SetCullingMask(Layers::EVERYTHING & ~Layers::Bit(maskLayer));

    AddSprite(build, "Backdrop", "Sprites/UI/PlayBackground", {0, 0, 0}, "Background", 0);

    GameObject& doll = AddObject(build, "Doll", {0, -0.3f, 0});
    AddSprite(build, "Body", "Sprites/Doll/Doll_0/Body", {0, 0, 0}, "Default", 5,
              &doll.GetTransform());
    AddSprite(build, "Head", "Sprites/Doll/Doll_0/Head", {0, 5.755f, 0}, "Default", 30,
              &doll.GetTransform());
    AddWipeableDirt(build, device, doll.GetTransform(), camera, maskLayer);

    // Tools in front of the doll, the middle one drawn over its neighbours.
    SpriteRenderer& brush = AddSprite(build, "FaceBrush", "Sprites/Tools/FaceBrush",
                                      {-3.4f, -6.6f, 0}, "Foreground", 0);
    brush.GetTransform().SetLocalEulerAngles({0, 0, 20});
    AddSprite(build, "CreamTube", "Sprites/Tools/CreamTube", {-1.2f, -7.2f, 0}, "Foreground", 2);
    SpriteRenderer& razor =
        AddSprite(build, "Razor", "Sprites/Tools/Razor", {3.4f, -6.6f, 0}, "Foreground", 1);
    razor.GetTransform().SetLocalEulerAngles({0, 0, -20});
    razor.SetFlipX(true);
    AddSprite(build, "GelBrush", "Sprites/Tools/GelBrush", {1.2f, -7.2f, 0}, "Foreground", 1);

    AddSparkles(build, {0, 6.2f, 0});

    // A missing sprite doesn't stop the build; the result only tells the caller that the scene is
    // incomplete.
    if (!build.allFound) Log::Line("DemoScene: some sprites are missing; they are left out");
    return build.allFound;
}

}  // namespace vb
