/*
 * Converts RgbaImage pixels to and from compressed bytes held in memory, using TurboJPEG for JPEG
 * and SDL_image for PNG. The JPEG paths open a library handle for the one call and work on tightly
 * packed rows of width * 4 bytes. PNG encoding wraps the pixels in an SDL surface and writes
 * through a custom stream into a vector, while decoding reads the input bytes in place and hands
 * the loaded surface to SurfacePixels. Nothing is kept between calls.
 */
#include "engine/render/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <turbojpeg.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SurfacePixels.h"

namespace vb {

namespace {
// Owns a TurboJPEG handle for one call.
struct TjHandle {
    tjhandle handle;
    explicit TjHandle(tjhandle h) : handle(h) {}
    ~TjHandle() {
        // The handle is null when TurboJPEG could not be initialised. The early returns in the
        // callers rely on this destructor for cleanup.
        if (handle) tjDestroy(handle);
    }
};

// The encoders read height rows of width * 4 bytes straight from the vector, so a shorter one
// would be read past its end. The cast makes the product size_t, which keeps it from overflowing
// int.
bool ValidImage(const RgbaImage& image) {
    return !image.Empty() &&
           image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4;
}

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<uint8_t>* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The callbacks capture nothing so that they convert to C function pointers; the vector
    // reaches them through this field and must outlive the stream.
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // The PNG writer only asks where it is; the stream always sits at its end.
        auto* bytes = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(bytes->size())
                                                              : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL expects the number of objects written, not bytes: size 4 and count 25 append 100 bytes
    // and return 25.
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size * count);
        return count;
    };
    // Frees the stream alone; the vector belongs to the caller.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}
}  // namespace

std::vector<uint8_t> ImageCodec::EncodeJpeg(const RgbaImage& image, int quality) {
    if (!ValidImage(image)) {
        Log::Line("ImageCodec: JPEG encode of an empty or mis-sized image");
        return {};
    }
    TjHandle tj(tjInitCompress());
    // Starting from null makes tjCompress2 allocate the buffer itself, so it is released with
    // tjFree on both paths.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (tj.handle == nullptr ||
        tjCompress2(tj.handle, image.pixels.data(), image.width, image.width * 4, image.height,
                    TJPF_RGBA, &jpeg, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT) != 0) {
        Log::Line(std::string("ImageCodec: JPEG encode failed: ") + tjGetErrorStr2(tj.handle));
        if (jpeg) tjFree(jpeg);
        return {};
    }
    std::vector<uint8_t> out(jpeg, jpeg + size);
    tjFree(jpeg);
    return out;
}

std::optional<RgbaImage> ImageCodec::DecodeJpeg(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        Log::Line("ImageCodec: not a readable JPEG: no data");
        return std::nullopt;
    }
    TjHandle tj(tjInitDecompress());
    int w = 0;
    int h = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tj.handle == nullptr || tjDecompressHeader3(tj.handle, bytes.data(), bytes.size(), &w, &h,
                                                    &subsampling, &colorspace) != 0) {
        Log::Line(std::string("ImageCodec: not a readable JPEG: ") + tjGetErrorStr2(tj.handle));
        return std::nullopt;
    }
    RgbaImage image(w, h);
    if (tjDecompress2(tj.handle, bytes.data(), bytes.size(), image.pixels.data(), w, w * 4, h,
                      TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0) {
        Log::Line(std::string("ImageCodec: JPEG decode failed: ") + tjGetErrorStr2(tj.handle));
        return std::nullopt;
    }
    return image;
}

std::optional<RgbaImage> ImageCodec::DecodeJpegCovering(const std::vector<uint8_t>& bytes,
                                                        int minWidth, int minHeight) {
    TjHandle tj(tjInitDecompress());
    int w = 0;
    int h = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (bytes.empty() || tj.handle == nullptr ||
        tjDecompressHeader3(tj.handle, bytes.data(), bytes.size(), &w, &h, &subsampling,
                            &colorspace) != 0) {
        Log::Line(std::string("ImageCodec: not a readable JPEG: ") +
                  (tj.handle ? tjGetErrorStr2(tj.handle) : "no decoder"));
        return std::nullopt;
    }
    // The limit also keeps the products compared below within int: 8192 * 8192 is 67108864.
    if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE) {
        Log::Line("ImageCodec: JPEG of " + std::to_string(w) + " x " + std::to_string(h) +
                  " refused (larger than " + std::to_string(MAX_SIDE) + " on a side)");
        return std::nullopt;
    }
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    // Full size is the fallback when no reduced scale covers the request. For a 4000x3000 picture
    // and a minimum of 400x300, 1/8 gives 500x375 and wins.
    int bestW = w;
    int bestH = h;
    for (int i = 0; factors && i < count; ++i) {
        const int sw = TJSCALED(w, factors[i]);
        const int sh = TJSCALED(h, factors[i]);
        if (factors[i].num > factors[i].denom) continue;
        if (sw >= minWidth && sh >= minHeight && sw * sh < bestW * bestH) {
            bestW = sw;
            bestH = sh;
        }
    }
    RgbaImage image(bestW, bestH);
    // Flag 0 leaves out the accurate DCT that the full decode asks for.
    if (tjDecompress2(tj.handle, bytes.data(), bytes.size(), image.pixels.data(), bestW, bestW * 4,
                      bestH, TJPF_RGBA, 0) != 0) {
        Log::Line(std::string("ImageCodec: JPEG decode failed: ") + tjGetErrorStr2(tj.handle));
        return std::nullopt;
    }
    return image;
}

std::vector<uint8_t> ImageCodec::EncodePng(const RgbaImage& image) {
    if (!ValidImage(image)) {
        Log::Line("ImageCodec: PNG encode of an empty or mis-sized image");
        return {};
    }
    // The surface borrows the pixels without copying, so the image must outlive it. RGBA32 means
    // R, G, B, A in memory order on either endianness.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    std::vector<uint8_t> out;
    SDL_RWops* rw = surface ? VectorWriter(&out) : nullptr;
    // The 1 hands the stream to SDL_image, which closes it, so rw must not be used afterwards.
    bool ok = rw && IMG_SavePNG_RW(surface, rw, 1) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!ok) {
        Log::Line(std::string("ImageCodec: PNG encode failed: ") + SDL_GetError());
        // Drops whatever part of the file had reached `out`.
        return {};
    }
    return out;
}

std::optional<RgbaImage> ImageCodec::DecodePng(const std::vector<uint8_t>& bytes) {
    // The stream reads `bytes` in place, and the loader closes it because of the 1 below.
    SDL_RWops* rw =
        bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (loaded == nullptr) {
        Log::Line(std::string("ImageCodec: not a readable PNG: ") + SDL_GetError());
        return std::nullopt;
    }
    std::optional<RgbaImage> image = SurfacePixels::Take(loaded);
    if (!image)
        Log::Line(std::string("ImageCodec: PNG pixel conversion failed: ") + SDL_GetError());
    return image;
}

}  // namespace vb
