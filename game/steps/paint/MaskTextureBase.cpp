#include "game/steps/paint/MaskTextureBase.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Layers.h"
#include "engine/scene2d/MaskedQuadRenderer.h"
#include "engine/scene2d/Material.h"
#include "engine/scene2d/RenderSystem.h"
#include "game/core/Utils.h"
#include "game/play/CameraFocus.h"
#include "game/play/IStep.h"
#include "game/steps/paint/MaskTexture.h"
#include "game/steps/paint/ReveseMaskTexture.h"

namespace vb {

namespace {
// The renderer masks are made for; null where nothing draws (tests without a screen).
SDL_Renderer* CurrentRenderer() {
    RenderSystem* system = RenderSystem::Installed();
    RenderDevice* device = system ? system->Device() : nullptr;
    return device ? device->Renderer() : nullptr;
}

int Pixels(float worldUnits, float density) {
    return std::max(1, static_cast<int>(std::lround(worldUnits * density)));
}
}  // namespace

void MaskTextureBase::Register(TypeRegistry& registry) {
    DeclareType<MaskTexture>(registry, "MaskTexture");
    DeclareType<ReveseMaskTexture>(registry, "ReveseMaskTexture");
    Layers::SetName(STAMP_LAYER, STAMP_LAYER_NAME);
}

std::string MaskTextureBase::Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void MaskTextureBase::Attach(Camera& camera, MaskedQuadRenderer& quad) {
    _camera = Ref<Camera>(camera);
    _meshRenderer = Ref<MaskedQuadRenderer>(quad);
}

void MaskTextureBase::OnCreated() {
    if (Camera* main = Camera::Main()) _mainCamera = Ref<Camera>(*main);
    // A camera without a target draws on the screen: it waits for its mask.
    if (Camera* camera = _camera.Get(); camera && !camera->TargetTexture())
        camera->SetEnabled(false);
}

void MaskTextureBase::InitTexture() {
    std::shared_ptr<const Sprite> art = Art();
    Camera* camera = _camera.Get();
    MaskedQuadRenderer* quad = _meshRenderer.Get();
    if (!art || !camera || !quad) return;
    if (!_material) _material = quad->GetMaterial();

    camera->SetClearMode(CameraClear::COLOR);
    const float width = art->size.x;  // world units: art pixels / 100
    const float height = art->size.y;
    Transform& quadTransform = quad->GetTransform();
    quadTransform.SetLocalScale({width, height, 1});
    // The scale the quad inherits from its parents.
    const float inherited = quadTransform.LossyScale().y / quadTransform.LocalScale().y;

    const float density = MaskDensity(*art, inherited);
    const int w = Pixels(width, density);
    const int h = Pixels(height, density);
    _renderTexture = std::make_shared<RenderTexture>(CurrentRenderer(), w, h);
    if (CurrentRenderer() && !_renderTexture->Create()) return;
    if (_material) BindTextures(*_material, art, _renderTexture);
    camera->SetTargetTexture(Utils::ResizeRenderTexture(_renderTexture, w, h));
    camera->SetEnabled(true);

    const Vector3 centre = quadTransform.Position();
    Vector3 at = camera->GetTransform().Position();
    camera->GetTransform().SetPosition({centre.x, centre.y, at.z});
    // Half the quad's height: the mask has the art's proportions, so the view then covers the
    // quad exactly, whatever its shape, and a point of the quad meets the same mask texel.
    const float orthographicSize = height * 0.5f * inherited;
    camera->SetOrthographicSize(orthographicSize);
    Log::Info(QuadSizeLine(height, width, orthographicSize));

    _clearing = true;
    StartRenderMesh();
}

void MaskTextureBase::OnEnabled() {
    if (_clearing) StartRenderMesh();
}

void MaskTextureBase::StartRenderMesh() {
    StopRoutine(_renderMesh);
    // Routines run only on enabled components: OnEnabled starts it otherwise.
    if (IsActiveAndEnabled()) _renderMesh = StartRoutine(RenderMesh());
}

Routine MaskTextureBase::RenderMesh() {
    // The first two frames clear the mask; from then on every stamp stays.
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    _clearing = false;
    if (Camera* camera = _camera.Get()) camera->SetClearMode(CameraClear::NOTHING);
}

float MaskTextureBase::MaskDensity(const Sprite& art, float inherited) const {
    const float own = art.IsValid() ? art.pixelsPerUnit : PIXELS_PER_UNIT;
    Camera* main = _mainCamera.Get();
    if (!main) return own;
    float halfHeight = main->OrthographicSize();
    // Where the camera is headed for this step, rather than where it happens to be now.
    const auto* focus = main->GetComponent<CameraFocus>();
    const auto* step = GetComponent<IStep>();
    if (focus && step) {
        const float framed = focus->Framing(step->GetFocusPoint()).z + focus->Offset();
        if (framed > 0) halfHeight = framed;
    }
    if (halfHeight <= 0) return own;
    const float onScreen = CameraFocus::ScreenSize().y / (2 * halfHeight) * inherited;
    return std::min(own, onScreen);
}

}  // namespace vb
