#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Texture.h"

namespace vb {

// A headless SDL context (offscreen video, OpenGL ES 2 on Mesa's software GL) and a render
// device for pixel tests. Software GL is not bit-stable, so pixels compare with a tolerance.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlContextOptions options;
        options.headless = true;
        std::string error;
        _context = SdlContext::Create(options, error);
        if (!_context) GTEST_SKIP() << "offscreen OpenGL ES 2 renderer cannot start: " << error;
        _device = std::make_unique<RenderDevice>(_context->Renderer());
    }
    void TearDown() override {
        _device.reset();
        _context.reset();
    }

    SDL_Renderer* Renderer() const { return _context->Renderer(); }
    RenderDevice& Device() { return *_device; }

    // A texture of one colour; with `disc` the corners outside the inscribed circle are
    // transparent, so the art has a shape of its own.
    std::shared_ptr<Texture> SolidTexture(int w, int h, Color color, bool disc = false) {
        RgbaImage image(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float dx = (x + 0.5f) / w - 0.5f;
                float dy = (y + 0.5f) / h - 0.5f;
                bool inside = !disc || dx * dx + dy * dy <= 0.25f;
                image.Set(x, y, inside ? color : Color::Clear());
            }
        }
        return Texture::FromImage(Renderer(), image, "test");
    }

    static Quad Rect(float x, float y, float w, float h) {
        return {Vector2(x, y), Vector2(x + w, y), Vector2(x + w, y + h), Vector2(x, y + h)};
    }

    // Writes a render to $VB_RENDER_DUMP_DIR/name.png when that is set, to look at by eye.
    static void Dump(const RgbaImage& image, const std::string& name) {
        const char* dir = std::getenv("VB_RENDER_DUMP_DIR");
        if (dir == nullptr) return;
        auto png = ImageCodec::EncodePng(image);
        std::string path = std::string(dir) + "/" + name + ".png";
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(png.data(), 1, png.size(), f);
            std::fclose(f);
        }
    }

    std::unique_ptr<SdlContext> _context;
    std::unique_ptr<RenderDevice> _device;
};

// Each channel within `tolerance` (0 to 255) of the expected colour.
inline ::testing::AssertionResult PixelNear(const RgbaImage& image, int x, int y, Color expected,
                                            int tolerance = 4) {
    const uint8_t* p = image.At(x, y);
    uint8_t want[4] = {Color::ToByte(expected.r), Color::ToByte(expected.g),
                       Color::ToByte(expected.b), Color::ToByte(expected.a)};
    for (int i = 0; i < 4; ++i) {
        if (std::abs(p[i] - want[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << ","
                   << int(p[2]) << "," << int(p[3]) << " not " << int(want[0]) << ","
                   << int(want[1]) << "," << int(want[2]) << "," << int(want[3]);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vb
