#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene2d/Renderable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace vb::test {

// Building blocks for interface tests: a screen canvas, elements placed by centre and size,
// and a finger that feeds Input inside the frame's input phase, before the event system.
class UiBuilder {
public:
    static Canvas& MakeCanvas(const std::string& name = "Canvas") {
        return GameObject::Create(name).AddComponent<Canvas>();
    }
    // An element centred at `center` (canvas units from the canvas centre, y up).
    static RectTransform& MakeElement(const std::string& name, GameObject& parent, Vector2 center,
                                      Vector2 size) {
        return RectTransform::CreateChild(name, parent, center, size);
    }
    // Screen reference pixels (y down) of a canvas point (y up) on a 1080 x 1920 screen.
    static Vector2 Screen(Vector2 canvasPoint) {
        return {540 + canvasPoint.x, 960 - canvasPoint.y};
    }
};

class UiTest : public EngineFixture, public UiBuilder {
protected:
    UiTest() {
        engine->AddSystem(FramePhase::INPUT, [this] {
            if (_pending) std::exchange(_pending, nullptr)();
        });
        events.Install(*engine);
    }

    void PressAt(Vector2 screen) {
        Feed([screen] { Input::PointerDown(screen); });
    }
    void MoveTo(Vector2 screen) {
        Feed([screen] { Input::PointerMove(screen); });
    }
    void ReleaseAt(Vector2 screen) {
        Feed([screen] { Input::PointerUp(screen); });
    }
    void Tap(Vector2 screen) {
        PressAt(screen);
        ReleaseAt(screen);
    }
    // Wheel steps with the pointer over `screen`, not pressed (y > 0 up).
    void WheelAt(Vector2 screen, Vector2 steps) {
        Feed([screen, steps] {
            Input::PointerMove(screen);
            Input::Scroll(steps);
        });
    }
    // A drag in `steps` frames of moves from `from` to `to`, the finger still down at the end.
    void DragHeld(Vector2 from, Vector2 to, int steps) {
        PressAt(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }

    EventSystem events;

private:
    void Feed(std::function<void()> action) {
        _pending = std::move(action);
        Frames(1);
    }
    std::function<void()> _pending;
};

// The same with a headless renderer, for pixel checks; scene objects (and their textures)
// go before the renderer does.
class UiRenderTest : public RenderTest, public UiBuilder {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        RenderTest::TearDown();
    }

    // Draws the canvas into a fresh target of the given size and reads it back.
    RgbaImage DrawCanvas(Canvas& canvas, RenderTexture& target, Color clear = Color::Clear()) {
        Device().SetTarget(&target);
        Device().Clear(clear);
        DrawContext context;
        context.device = &Device();
        canvas.Draw(context);
        auto image = target.ReadPixels();
        EXPECT_TRUE(image.has_value());
        return image ? *image : RgbaImage();
    }

    Sprite SolidSprite(Color color, int w = 8, int h = 8) {
        Sprite sprite;
        sprite.texture = SolidTexture(w, h, color);
        sprite.source = {0, 0, w, h};
        sprite.size = {static_cast<float>(w) / 100, static_cast<float>(h) / 100};
        return sprite;
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace vb::test
