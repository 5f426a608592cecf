// The photo path against its floor, interleaved in one process: the game's photo (the capture
// camera rendered into a 720 x 980 target, read back, encoded as the photo file's JPEG) and a
// plain SDL program's photo that draws the very same textures with the same geometry into a
// 720 x 980 target of its own, reads it back and encodes it with the same TurboJPEG settings.
// The floor's draws are recorded from the game's: every SDL_RenderClear and SDL_RenderGeometry
// call of one game photo (linked with --wrap), so whatever the photo draws, the floor draws too.
// Prints one "photo pair N: game X ms, floor Y ms" line per pair (each the median of a few
// photos) and how far the floor's picture is from the game's; with --check it fails (status 1)
// when the floor's picture is not the game's, so the floor stays fair as the drawing changes.
// Usage: vb_photo_path [--pairs N] [--photos K] [--check]
#include <SDL2/SDL.h>
#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "bench/HeadlessContext.h"
#include "bench/PhotoScene.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/RenderDevice.h"
#include "game/steps/finale/CaptureImage.h"
#include "game/steps/finale/PhotoFiles.h"

namespace {

// A clear (no texture, the colour in `clear`) or a textured draw.
struct DrawCall {
    SDL_Color clear{};
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

bool g_recording = false;
std::vector<DrawCall> g_calls;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::optional<vb::RgbaImage> GamePhoto(vb::Camera& camera, std::vector<uint8_t>& jpeg) {
    std::optional<vb::RgbaImage> photo = vb::CaptureImage::RenderWithRenderSystem(camera);
    jpeg = photo ? vb::ImageCodec::EncodeJpeg(*photo, vb::PhotoFiles::QUALITY)
                 : std::vector<uint8_t>();
    return photo;
}

// The floor: the recorded draws into a fresh target, read back, encoded.
vb::RgbaImage FloorPhoto(SDL_Renderer* renderer, tjhandle tj, std::vector<uint8_t>& jpeg) {
    const int w = vb::PhotoFiles::WIDTH;
    const int h = vb::PhotoFiles::HEIGHT;
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    for (const DrawCall& call : g_calls) {
        if (call.texture == nullptr) {
            SDL_SetRenderDrawColor(renderer, call.clear.r, call.clear.g, call.clear.b,
                                   call.clear.a);
            SDL_RenderClear(renderer);
            continue;
        }
        SDL_SetTextureBlendMode(call.texture, call.blend);
        SDL_RenderGeometry(renderer, call.texture, call.vertices.data(),
                           static_cast<int>(call.vertices.size()), call.indices.data(),
                           static_cast<int>(call.indices.size()));
    }
    vb::RgbaImage image(w, h);
    SDL_Rect area{0, 0, w, h};
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(tj, image.pixels.data(), w, w * 4, h, TJPF_RGBA, &out, &size, TJSAMP_420,
                vb::PhotoFiles::QUALITY, TJFLAG_ACCURATEDCT);
    jpeg.assign(out, out + size);
    tjFree(out);
    return image;
}

double MeanDifference(const vb::RgbaImage& a, const vb::RgbaImage& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return -1;
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(static_cast<int>(a.pixels[i]) - static_cast<int>(b.pixels[i]));
    return sum / static_cast<double>(a.pixels.size());
}

}  // namespace

extern "C" int __real_SDL_RenderClear(SDL_Renderer*);
extern "C" int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int,
                                         const int*, int);

extern "C" int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
    if (g_recording) {
        DrawCall call;
        SDL_GetRenderDrawColor(renderer, &call.clear.r, &call.clear.g, &call.clear.b,
                               &call.clear.a);
        g_calls.push_back(std::move(call));
    }
    return __real_SDL_RenderClear(renderer);
}

// Every draw of the engine goes through here; one game photo's are kept for the floor.
extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                                         const SDL_Vertex* vertices, int count, const int* indices,
                                         int indexCount) {
    if (g_recording && texture != nullptr) {
        DrawCall call;
        call.texture = texture;
        SDL_GetTextureBlendMode(texture, &call.blend);
        call.vertices.assign(vertices, vertices + count);
        if (indices != nullptr) call.indices.assign(indices, indices + indexCount);
        g_calls.push_back(std::move(call));
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, count, indices, indexCount);
}

int main(int argc, char** argv) {
    int pairs = 5;
    int photos = 5;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pairs") == 0 && i + 1 < argc) {
            pairs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--photos") == 0 && i + 1 < argc) {
            photos = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else {
            std::fprintf(stderr, "usage: vb_photo_path [--pairs N] [--photos K] [--check]\n");
            return 2;
        }
    }
    vb::SdlContext* context = vb::bench::HeadlessContext();
    if (!context) return 1;
    SDL_Renderer* renderer = context->Renderer();
    vb::RenderDevice device(renderer);
    vb::ImageLoader loader(renderer, nullptr);
    vb::bench::PhotoScene scene(device, loader);
    tjhandle tj = tjInitCompress();
    std::vector<uint8_t> jpeg;
    // The first photo makes the pictures at the photo's density; the second one's draws are
    // the floor's.
    (void)GamePhoto(*scene.camera, jpeg);
    g_recording = true;
    std::optional<vb::RgbaImage> game = GamePhoto(*scene.camera, jpeg);
    g_recording = false;
    if (!game || g_calls.empty()) {
        std::fprintf(stderr, "vb_photo_path: the capture camera drew nothing\n");
        return 1;
    }
    vb::RgbaImage floor = FloorPhoto(renderer, tj, jpeg);
    const double difference = MeanDifference(*game, floor);
    std::printf(
        "photo floor: %zu clears and draws recorded, mean difference from the game's picture "
        "%.2f\n",
        g_calls.size(), difference);
    for (int pair = 1; pair <= pairs; ++pair) {
        std::vector<double> gameMs;
        std::vector<double> floorMs;
        for (int k = 0; k < photos; ++k) {
            auto start = Clock::now();
            (void)GamePhoto(*scene.camera, jpeg);
            gameMs.push_back(MsSince(start));
            start = Clock::now();
            (void)FloorPhoto(renderer, tj, jpeg);
            floorMs.push_back(MsSince(start));
        }
        std::printf("photo pair %d: game %.2f ms, floor %.2f ms\n", pair, Median(gameMs),
                    Median(floorMs));
        std::fflush(stdout);
    }
    tjDestroy(tj);
    // Rounding apart, the floor draws what the game's photo shows (channel values 0-255).
    constexpr double MOST_DIFFERENCE = 0.5;
    if (check && (difference < 0 || difference > MOST_DIFFERENCE)) {
        std::fprintf(stderr, "vb_photo_path: the floor's picture is not the game's photo\n");
        return 1;
    }
    return 0;
}
