#pragma once

#include <memory>
#include <string>

#include "engine/content/AssetLoaders.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Layers.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace vb {

// A headless renderer whose reference view is a small 108 x 192 (the screen reads back at
// one pixel per reference pixel), an engine and a render system in its render phase. A screen
// camera of orthographic size 9.6 at the origin maps one world unit to 10 pixels and the world
// origin to pixel (54, 96).
class SceneRenderTest : public RenderTest {
protected:
    static constexpr int W = 108;
    static constexpr int H = 192;
    static constexpr Color RED{1, 0, 0, 1};
    static constexpr Color GREEN{0, 1, 0, 1};
    static constexpr Color BLUE{0, 0, 1, 1};
    static constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlContextOptions options;
        options.headless = true;
        options.windowWidth = W;
        options.windowHeight = H;
        options.referenceWidth = W;
        options.referenceHeight = H;
        std::string error;
        _context = SdlContext::Create(options, error);
        if (!_context) GTEST_SKIP() << "offscreen OpenGL ES 2 renderer cannot start: " << error;
        _device = std::make_unique<RenderDevice>(_context->Renderer(), Vector2(W, H));
        engine = std::make_unique<Engine>();
        // Every scene name loads an empty scene that the test fills.
        engine->Scenes().SetLoader([](const std::string&, Scene&) { return true; });
        renderSystem = std::make_unique<RenderSystem>();
        renderSystem->Install(*engine, *_device);
        Layers::Reset();
    }
    void TearDown() override {
        // Sprites hold textures: they go before the renderer.
        renderSystem.reset();
        engine.reset();
        Camera::SetReferenceSize({1080, 1920});
        Layers::Reset();
        RenderTest::TearDown();
    }

    void Frames(int count = 1, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine->Frame(delta);
    }

    RgbaImage Screen() {
        auto image = Device().ReadScreen();
        EXPECT_TRUE(image);
        return image ? *image : RgbaImage();
    }

    // A sprite of one colour, `size` world units, 10 texture pixels per unit.
    std::shared_ptr<const Sprite> SolidSprite(Color color, Vector2 size = {1, 1}) {
        int w = std::max(1, static_cast<int>(size.x * 10));
        int h = std::max(1, static_cast<int>(size.y * 10));
        Sprite sprite;
        sprite.texture = SolidTexture(w, h, color);
        sprite.source = PixelRect{0, 0, w, h};
        sprite.size = size;
        sprite.pixelsPerUnit = 10;
        return std::make_shared<const Sprite>(sprite);
    }

    // Every sprite a template names loads as one plain colour: where it is drawn shows, not what.
    void LoadEverySpriteAs(Color color) {
        AssetLoaders::Register("sprite", {".svg", ".sprite.json", ".png"},
                               [this, color](const std::filesystem::path&) -> AssetLoaders::Result {
                                   return {SolidSprite(color), ""};
                               });
    }

    Camera& MakeCamera(const std::string& name, float orthographicSize, Vector3 position,
                       Color background) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(orthographicSize);
        camera.SetBackgroundColor(background);
        return camera;
    }

    SpriteRenderer& MakeSprite(const std::string& name, std::shared_ptr<const Sprite> sprite,
                               Vector3 position, Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.GetTransform().SetLocalPosition(position);
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        return renderer;
    }

    // World point to screen pixel under the standard camera.
    static int PxX(float x) { return static_cast<int>(54 + x * 10); }
    static int PxY(float y) { return static_cast<int>(96 - y * 10); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<RenderSystem> renderSystem;
};

}  // namespace vb
