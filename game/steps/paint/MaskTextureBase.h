#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace vb {

class Camera;
class TypeRegistry;
class MaskedQuadRenderer;
class Material;
class RenderTexture;
struct Sprite;

// What both paint-through masks share: a render texture as big as the art needs on this
// screen, into which an offscreen camera framed on the layer's quad draws the tool's stamp. The
// camera clears it on its first two frames only, so the stamps leave a trail; the quad's
// material shows or hides the art where the trail lies. Sits on a step's own object; the render
// texture is shared with the camera and the material and goes with the step.
class MaskTextureBase : public Component {
public:
    static constexpr float PIXELS_PER_UNIT = 100;  // art pixels in one world unit
    // The object layer of the tools' stamps: only mask cameras see it (the main camera hides it).
    static constexpr int STAMP_LAYER = 8;
    static inline const std::string STAMP_LAYER_NAME = "Mask";

    // A size as the quad-size line writes it: six significant digits, no trailing zeros.
    static std::string Number(float value);

    // Declares both masks for content and names the stamp layer.
    static void Register(TypeRegistry& registry);

    // For a mask built in code: the camera and quad that content otherwise names.
    void Attach(Camera& camera, MaskedQuadRenderer& quad);

    // Starts over with a fresh, cleared mask for the current art; nothing without art.
    void InitTexture();
    // The art the quad shows, whole; null while there is none.
    virtual std::shared_ptr<const Sprite> Art() const = 0;

    Camera* MaskCamera() const { return _camera.Get(); }
    MaskedQuadRenderer* MeshRenderer() const { return _meshRenderer.Get(); }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return _renderTexture; }

protected:
    // Takes the main camera; keeps the mask camera off until there is a mask to draw into.
    void OnCreated() override;
    // A mask made before the component was enabled (or whose clearing a disable cut short)
    // starts its clearing frames now.
    void OnEnabled() override;

    // Puts the art and the mask into the material and says what the paint does.
    virtual void BindTextures(Material& material, std::shared_ptr<const Sprite> art,
                              std::shared_ptr<RenderTexture> mask) const = 0;
    // The start of the line that reports the quad's size.
    virtual std::string QuadSizeLine(float height, float width, float orthographicSize) const = 0;

    Ref<Camera> _camera;
    Ref<MaskedQuadRenderer> _meshRenderer;
    std::shared_ptr<Material> _material;
    std::shared_ptr<RenderTexture> _renderTexture;
    Ref<Camera> _mainCamera;

private:
    Routine RenderMesh();
    void StartRenderMesh();
    // Texture pixels per world unit of the mask: the art's own density, or less when this screen
    // shows the step's framing at fewer pixels. `inherited` is the scale the quad gets from its
    // parents.
    float MaskDensity(const Sprite& art, float inherited) const;

    RoutineHandle _renderMesh;
    bool _clearing = false;  // the camera still clears: RenderMesh has not finished
};

}  // namespace vb
