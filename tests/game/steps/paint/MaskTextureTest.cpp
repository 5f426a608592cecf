#include "game/steps/paint/MaskTexture.h"

#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/scene2d/MaskedQuadRenderer.h"
#include "engine/scene2d/Material.h"
#include "game/core/Utils.h"
#include "game/steps/paint/ReveseMaskTexture.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"

namespace vb {

namespace {
constexpr int MASK_LAYER = MaskTextureBase::STAMP_LAYER;
constexpr Color ORANGE{1, 0.5f, 0, 1};
}  // namespace

// A step-like object with a masked layer, its mask camera and a mask component, over the
// standard 108 x 192 view (10 pixels a world unit, the origin at pixel (54, 96)) whose main
// camera clears to blue and does not see the stamp's layer. A white stamp on that layer is moved
// by hand, one place per frame.
class MaskTextureTest : public SceneRenderTest {
protected:
    struct Masked {
        GameObject* root = nullptr;
        MaskedQuadRenderer* quad = nullptr;
        Camera* camera = nullptr;
    };

    void SetUp() override {
        SceneRenderTest::SetUp();
        if (IsSkipped()) return;
        Camera& main = MakeCamera("Main", 9.6f, {0, 0, -10}, BLUE);
        main.GetGameObject().SetTag(Camera::MAIN_CAMERA_TAG);
        main.SetCullingMask(Layers::EVERYTHING & ~Layers::Bit(MASK_LAYER));
        stamp = &MakeSprite("Stamp", SolidSprite(Color::White(), {0.4f, 0.4f}), {0, 0, 0});
        stamp->GetGameObject().SetLayer(MASK_LAYER);
        stamp->SetEnabled(false);
        Log::SetSink([this](std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        Log::SetSink({});
        SceneRenderTest::TearDown();
    }

    // Art of one colour, `size` world units, at `density` texture pixels a unit.
    std::shared_ptr<const Sprite> Art(Vector2 size, float density = 10, Color color = ORANGE) {
        const int w = static_cast<int>(size.x * density);
        const int h = static_cast<int>(size.y * density);
        Sprite sprite;
        sprite.texture = SolidTexture(w, h, color);
        sprite.source = PixelRect{0, 0, w, h};
        sprite.size = size;
        sprite.pixelsPerUnit = density;
        return std::make_shared<const Sprite>(sprite);
    }

    // The object tree of a masked step; the mask component T is added while the tree is still
    // inactive, so it is created (and, for MaskTexture, starts its mask) on `Activate`.
    template <class T>
    T& Build(Masked& out, Vector3 rootPosition, float rootScale = 1,
             Vector3 layerPosition = {0.5f, 0.5f, 0}) {
        GameObject& root = GameObject::Create("Step");
        root.SetActive(false);
        root.GetTransform().SetPosition(rootPosition);
        root.GetTransform().SetLocalScale({rootScale, rootScale, 1});
        GameObject& layer = GameObject::Create("Layer", &root.GetTransform());
        layer.GetTransform().SetLocalPosition(layerPosition);
        out.quad = &layer.AddComponent<MaskedQuadRenderer>();
        GameObject& cameraObject = GameObject::Create("MaskCamera", &root.GetTransform());
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        out.camera = &cameraObject.AddComponent<Camera>();
        out.camera->SetCullingMask(Layers::Bit(MASK_LAYER));
        out.camera->SetBackgroundColor(Color::Clear());
        out.root = &root;
        T& mask = root.AddComponent<T>();
        mask.Attach(*out.camera, *out.quad);
        return mask;
    }

    // Stamps at each world point in turn, one frame each, then puts the stamp away.
    void Stroke(const std::vector<Vector3>& points) {
        stamp->SetEnabled(true);
        for (Vector3 p : points) {
            stamp->GetTransform().SetPosition(p);
            Frames();
        }
        stamp->SetEnabled(false);
    }
    // A horizontal line of stamps through `from`, `length` units long.
    static std::vector<Vector3> Line(Vector3 from, float length) {
        std::vector<Vector3> points;
        for (float x = 0; x <= length + 1e-4f; x += 0.2f) points.push_back({from.x + x, from.y, 0});
        return points;
    }

    bool Logged(const std::string& line) const {
        for (const std::string& l : logs)
            if (l == line) return true;
        return false;
    }

    SpriteRenderer* stamp = nullptr;
    std::vector<std::string> logs;
};

TEST_F(MaskTextureTest, TheMaskFitsTheArtAndTheCameraFramesTheQuad) {
    struct Case {
        const char* name;
        Vector2 art;
        float density;  // of the art's texture
        float rootScale;
        int maskW, maskH;
        float orthographicSize;
        const char* line;
    };
    const Case cases[] = {
        {"wide art", {4, 2}, 10, 1, 40, 20, 1, "Quad Size 2 4 1"},
        // Half the quad's height whatever its shape: the whole quad is in view.
        {"tall art", {2, 4}, 10, 1, 20, 40, 2, "Quad Size 4 2 2"},
        {"parents scaled twice", {4, 2}, 10, 2, 40, 20, 2, "Quad Size 2 4 2"},
        // The screen shows it at 10 pixels a unit: more in the mask would never be seen.
        {"art denser than the screen", {4, 2}, 20, 1, 40, 20, 1, "Quad Size 2 4 1"},
        {"art sparser than the screen", {4, 2}, 5, 1, 20, 10, 1, "Quad Size 2 4 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Masked m;
        MaskTexture& mask = Build<MaskTexture>(m, {-1, 2, 0}, c.rootScale);
        mask.SetArt(Art(c.art, c.density));
        m.root->SetActive(true);

        const auto& texture = mask.GetRenderTexture();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), c.maskW);
        EXPECT_EQ(texture->Height(), c.maskH);
        EXPECT_EQ(m.camera->TargetTexture(), texture);
        EXPECT_EQ(m.quad->GetMaterial()->GetRenderTexture(Material::MASK_TEX), texture);
        EXPECT_EQ(m.quad->GetMaterial()->GetSprite(Material::MAIN_TEX), mask.Art());
        EXPECT_EQ(m.quad->GetTransform().LocalScale(), Vector3(c.art.x, c.art.y, 1));
        const Vector3 quadAt = m.quad->GetTransform().Position();
        const Vector3 cameraAt = m.camera->GetTransform().Position();
        EXPECT_FLOAT_EQ(cameraAt.x, quadAt.x);
        EXPECT_FLOAT_EQ(cameraAt.y, quadAt.y);
        EXPECT_FLOAT_EQ(cameraAt.z, -10) << "the camera keeps its own depth";
        EXPECT_FLOAT_EQ(m.camera->OrthographicSize(), c.orthographicSize);
        EXPECT_TRUE(Logged(c.line));
        GameObject::DestroyImmediate(*m.root);
    }
}

TEST_F(MaskTextureTest, AStrokeChangesTheLayerExactlyWhereTheStampPassed) {
    struct Case {
        const char* name;
        bool reveal;
        Vector2 art;
        Vector3 strokeFrom;  // world; the quad's centre is (0, 1)
        float length;
    };
    // Tall art is stroked near its top, which a view only as high as the art is wide misses.
    const Case cases[] = {
        {"wiping wide art", false, {4, 2}, {-1, 1.5f, 0}, 1},
        {"wiping tall art", false, {2, 4}, {-0.2f, 2.4f, 0}, 0.4f},
        {"laying on wide art", true, {4, 2}, {-1, 1.5f, 0}, 1},
        {"laying on tall art", true, {2, 4}, {-0.2f, 2.4f, 0}, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Masked m;
        if (c.reveal) {
            auto& mask = Build<ReveseMaskTexture>(m, {-0.5f, 0.5f, 0});
            m.root->SetActive(true);
            mask.SetTexture(Art(c.art));
        } else {
            Build<MaskTexture>(m, {-0.5f, 0.5f, 0}).SetArt(Art(c.art));
            m.root->SetActive(true);
        }
        Frames(2);  // the clearing frames
        Stroke(Line(c.strokeFrom, c.length));
        Frames(2);
        RgbaImage image = Screen();
        Dump(image, std::string("mask_stroke_") + (c.reveal ? "reveal_" : "wipe_") +
                        (c.art.x > c.art.y ? "wide" : "tall"));
        const Color painted = c.reveal ? ORANGE : BLUE;
        const Color untouched = c.reveal ? BLUE : ORANGE;
        const Vector3 s = c.strokeFrom;
        for (float along : {0.0f, 0.5f, 1.0f})
            EXPECT_TRUE(PixelNear(image, PxX(s.x + along * c.length), PxY(s.y), painted, 12))
                << along;
        EXPECT_TRUE(PixelNear(image, PxX(s.x + c.length / 2), PxY(s.y - 0.7f), untouched, 12));
        EXPECT_TRUE(PixelNear(image, PxX(s.x - 0.6f), PxY(s.y), untouched, 12));
        EXPECT_TRUE(PixelNear(image, PxX(s.x + c.length + 0.6f), PxY(s.y), untouched, 12));
        EXPECT_TRUE(PixelNear(image, PxX(3.5f), PxY(1), BLUE, 12)) << "outside the layer";
        GameObject::DestroyImmediate(*m.root);
    }
}

// The camera clears before it draws on its first two frames: a stamp of the first frame is
// gone by the second; from the third frame on nothing is cleared.
TEST_F(MaskTextureTest, OnlyTheFirstTwoFramesAfterAnInitClear) {
    Masked m;
    MaskTexture& mask = Build<MaskTexture>(m, {-0.5f, 0.5f, 0});
    mask.SetArt(Art({4, 2}));
    m.root->SetActive(true);
    const Vector3 a{-1, 1.5f, 0}, b{1, 1.5f, 0}, c{-1, 0.5f, 0}, d{1, 0.5f, 0};
    Stroke({a});
    EXPECT_EQ(m.camera->ClearMode(), CameraClear::COLOR);
    Frames();
    EXPECT_EQ(m.camera->ClearMode(), CameraClear::NOTHING);
    Stroke({b});
    Frames();
    RgbaImage first = Screen();
    EXPECT_TRUE(PixelNear(first, PxX(a.x), PxY(a.y), ORANGE, 12));
    EXPECT_TRUE(PixelNear(first, PxX(b.x), PxY(b.y), BLUE, 12));

    // Starting over: a new mask, cleared again for two frames; the earlier trail is gone.
    RenderTexture* before = mask.GetRenderTexture().get();
    mask.InitTexture();
    EXPECT_NE(mask.GetRenderTexture().get(), before);
    EXPECT_EQ(m.camera->ClearMode(), CameraClear::COLOR);
    Stroke({c});
    Frames();
    EXPECT_EQ(m.camera->ClearMode(), CameraClear::NOTHING);
    Stroke({d});
    Frames();
    RgbaImage second = Screen();
    EXPECT_TRUE(PixelNear(second, PxX(b.x), PxY(b.y), ORANGE, 12));
    EXPECT_TRUE(PixelNear(second, PxX(c.x), PxY(c.y), ORANGE, 12));
    EXPECT_TRUE(PixelNear(second, PxX(d.x), PxY(d.y), BLUE, 12));
}

TEST_F(MaskTextureTest, TheMaskGoesWithItsObject) {
    Masked m;
    Build<MaskTexture>(m, {0, 0, 0}).SetArt(Art({4, 2}));
    m.root->SetActive(true);
    Frames(3);
    std::weak_ptr<RenderTexture> texture = m.root->GetComponent<MaskTexture>()->GetRenderTexture();
    ASSERT_FALSE(texture.expired());
    EXPECT_TRUE(texture.lock()->IsCreated());
    GameObject::Destroy(*m.root);
    Frames();
    EXPECT_TRUE(texture.expired());
}

TEST_F(MaskTextureTest, TheRevealingMaskWaitsForItsArtAndTakesTheWholeTexture) {
    Masked m;
    ReveseMaskTexture& mask = Build<ReveseMaskTexture>(m, {0, 0, 0});
    m.root->SetActive(true);
    Frames(2);
    EXPECT_FALSE(mask.GetRenderTexture());
    EXPECT_FALSE(m.camera->Enabled()) << "a camera without its mask would draw on the screen";
    EXPECT_TRUE(PixelNear(Screen(), PxX(0), PxY(0), BLUE));

    // A sprite cut from the left half of a 60 x 20 texture.
    Sprite part;
    part.texture = SolidTexture(60, 20, ORANGE);
    part.source = PixelRect{0, 0, 30, 20};
    part.size = {3, 2};
    part.pixelsPerUnit = 10;
    mask.SetTexture(std::make_shared<const Sprite>(part));
    ASSERT_TRUE(mask.GetRenderTexture());
    EXPECT_TRUE(m.camera->Enabled());
    EXPECT_EQ(mask.Art()->source, (PixelRect{0, 0, 60, 20}));
    EXPECT_EQ(mask.Art()->size, Vector2(6, 2));
    EXPECT_EQ(mask.GetRenderTexture()->Width(), 60);
    EXPECT_EQ(mask.GetRenderTexture()->Height(), 20);
    EXPECT_EQ(m.quad->GetTransform().LocalScale(), Vector3(6, 2, 1));
    EXPECT_TRUE(Logged("Quad Size 2 6 1 "));
}

TEST_F(MaskTextureTest, ResizingARenderTextureLetsGoOfItsPixels) {
    EXPECT_EQ(Utils::ResizeRenderTexture(nullptr, 8, 8), nullptr);
    auto texture = std::make_shared<RenderTexture>(Renderer(), 10, 10);
    ASSERT_TRUE(texture->Create());
    auto same = Utils::ResizeRenderTexture(texture, 10, 10);
    EXPECT_EQ(same, texture);
    EXPECT_FALSE(texture->IsCreated()) << "released even at the same size";
    Utils::ResizeRenderTexture(texture, 20, 8);
    EXPECT_EQ(texture->Width(), 20);
    EXPECT_EQ(texture->Height(), 8);
    // Made again, cleared, when next used.
    auto pixels = texture->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 20);
    EXPECT_EQ(pixels->At(5, 5)[3], 0);
}

}  // namespace vb
