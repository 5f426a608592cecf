/*
 * Registers loaders for sprites and audio with the content layer, in one of two sets: Register
 * makes real sprites and clips, RegisterForCheck only tests the files. Both use the same kinds and
 * extension lists, so a check looks at the same sorts of file as the game loads. A loader answers
 * with an asset and an empty text, or with a null pointer and the reason it failed.
 */
#include "engine/app/ContentAssets.h"

#include "engine/storage/FileCheck.h"

#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLoaders.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgText.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"

#include <SDL2/SDL_image.h>

namespace vb {

namespace {
const std::vector<std::string> SPRITE_EXTENSIONS = {".svg", ".sprite.json", ".png", ".jpg",
                                                    ".jpeg"};
const std::vector<std::string> AUDIO_EXTENSIONS = {".wav", ".ogg"};

// Interface pictures and backdrops are never magnified by a camera framing.
bool IsFlatArt(const std::filesystem::path& file) {
    // Matches whole folder names anywhere in the path, with forward slashes on any platform:
    // /Sprites/UI/a.svg is flat, /Sprites/UIExtra/a.svg is not.
    std::string path = file.generic_string();
    for (const char* folder : {"/Sprites/UI/", "/Sprites/Icons/", "/Sprites/Background/"})
        if (path.find(folder) != std::string::npos) return true;
    return false;
}

AssetLoaders::Result LoadClip(const std::filesystem::path& file) {
    std::shared_ptr<AudioClip> clip = AudioClip::Load(file.string());
    if (!clip) return {nullptr, "the sound cannot be read"};
    return {clip, ""};
}

AssetLoaders::Result CheckReadable(const std::filesystem::path& file) {
    if (!FileCheck::MayRead(file.string(), FileCheck::MAX_MEDIA_FILE))
        return {nullptr, "not a regular file of modest size"};
    std::ifstream in(file, std::ios::binary);
    if (!in || in.peek() == std::ifstream::traits_type::eof())
        return {nullptr, "empty or unreadable"};
    // The int is just a non-null mark of success; it must not be read as a sprite or a clip.
    return {std::make_shared<const int>(0), ""};
}

// A drawing that names its size, closes its root and rasterises (small, for speed).
AssetLoaders::Result CheckSprite(const std::filesystem::path& file) {
    // The extension of a name ending in .sprite.json is .json, so those files and the bitmaps get
    // the plain read test.
    if (file.extension() != ".svg") return CheckReadable(file);
    std::optional<std::string> text = AtomicFile::Read(file);
    if (!text || text->empty()) return {nullptr, "empty or unreadable"};
    if (!SvgText::IntrinsicSize(*text))
        return {nullptr, "not an SVG drawing (no <svg> root with a width and height or a viewBox)"};
    if (!SvgText::IsClosed(*text)) return {nullptr, "the SVG does not parse (no closing </svg>)"};
    // The stream reads text's own memory without copying it, so text has to outlive it. The SVG
    // loader leaves the stream open, hence the close below on success and failure alike.
    SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, 8, 8) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) return {nullptr, std::string("the SVG does not parse: ") + IMG_GetError()};
    SDL_FreeSurface(surface);
    return {std::make_shared<const int>(0), ""};
}
}  // namespace

void ContentAssets::Register(ImageLoader& images, ImageLoader& flatImages) {
    // Pictures are rasterised when first drawn: a record names every colour of every item.
    AssetLoaders::Register(
        "sprite", SPRITE_EXTENSIONS,
        [&images, &flatImages](const std::filesystem::path& file) -> AssetLoaders::Result {
            // Both loaders are captured by reference and used when a sprite is asked for later, so
            // they must outlive this registration.
            std::optional<Sprite> sprite = IsFlatArt(file) ? flatImages.LoadSprite(file.string())
                                                           : images.LoadSprite(file.string());
            if (!sprite) return {nullptr, "the picture cannot be loaded"};
            return {std::make_shared<const Sprite>(*sprite), ""};
        },
        true);
    AssetLoaders::SetOnDemandSource([](const std::string& kind, const std::string& path) {
        return Resources::LoadAsset(kind.c_str(), path);
    });
    AssetLoaders::Register("audio", AUDIO_EXTENSIONS, LoadClip);
}

void ContentAssets::RegisterForCheck() {
    AssetLoaders::Register("sprite", SPRITE_EXTENSIONS, CheckSprite);
    AssetLoaders::Register("audio", AUDIO_EXTENSIONS, CheckReadable);
}

}  // namespace vb
