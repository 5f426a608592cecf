#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/RgbaImage.h"

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace vb {

// A texture on the GPU and its size in pixels. Owns its SDL_Texture; sprites share one
// through std::shared_ptr, a RenderTexture holds its own. Every texture must be gone before
// the renderer is destroyed (SDL frees its textures with it).
class Texture {
public:
    Texture() = default;
    // Takes ownership of `texture` (may be null: an empty texture).
    explicit Texture(SDL_Texture* texture);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Uploads pixels as a static, linearly filtered texture; null (and a log line naming
    // `what`) when the GPU refuses it.
    [[nodiscard]] static std::shared_ptr<Texture> FromImage(SDL_Renderer* renderer,
                                                            const RgbaImage& image,
                                                            const char* what);
    [[nodiscard]] static std::shared_ptr<Texture> FromSurface(SDL_Renderer* renderer,
                                                              SDL_Surface* surface,
                                                              const char* what);

    SDL_Texture* Native() const { return _texture; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsValid() const { return _texture != nullptr; }
    void Reset();

    // Unique for every GPU texture this process made; 0 for an empty one. With Version it names
    // the pixels a draw showed, so a frame can tell whether it shows the same as the last one.
    uint64_t Serial() const { return _serial; }
    // Counts changes to the pixels (a render texture cleared or drawn into).
    uint64_t Version() const { return _version; }
    void BumpVersion() { ++_version; }
    // Every pixel has alpha 1, known when the pixels were uploaded: a quad of it covers.
    bool IsOpaque() const { return _opaque; }
    void SetOpaque(bool opaque) { _opaque = opaque; }

    // Called right before any texture's GPU texture goes, so that work still queued that draws
    // from it can be done first. One hook for the process; null for none.
    using ReleaseHook = void (*)(const Texture& texture);
    static void SetReleaseHook(ReleaseHook hook);

    // Textures alive in the process and their pixels (4 bytes each), and the most there were at
    // once: what the memory figures break down.
    struct Totals {
        int count = 0;
        int64_t bytes = 0;
    };
    static Totals Live();
    static Totals Peak();
    // Starts the peak over from what is alive now.
    static void ResetPeak();

private:
    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    uint64_t _serial = 0;
    uint64_t _version = 0;
    bool _opaque = false;
};

}  // namespace vb
