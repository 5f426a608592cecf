#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SvgText.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace vb {

// Resource path (content-root relative, no extension) to the file that holds it; empty when
// there is none. Given by the resource layer.
using ResolvePath = std::function<std::optional<std::string>(std::string_view resourcePath)>;

// Loads pictures from files into sprites: PNG and JPEG into textures as they are, SVG into
// vector art that is rasterised when drawn, at the density it is drawn at (recoloured first
// when asked), and .sprite.json files that name an SVG by resource path with a colour map, a
// pivot and a maximum density (never made sharper). Owned by the resource layer; borrows the
// renderer. Failures log one "file:field: what is wrong" line and give null.
class ImageLoader {
public:
    static constexpr float PIXELS_PER_UNIT = 100;  // art pixels in one world unit
    static constexpr float DEFAULT_OVERSAMPLING = 2;

    // An SVG sprite names `oversampling` texture pixels per art pixel as its density at rest
    // and is never made denser than `maxDensity` texture pixels per world unit.
    ImageLoader(SDL_Renderer* renderer, ResolvePath resolve,
                float oversampling = DEFAULT_OVERSAMPLING,
                float maxDensity = VectorArt::MAX_DENSITY);

    float Oversampling() const { return _oversampling; }

    [[nodiscard]] std::shared_ptr<Texture> LoadBitmap(const std::string& filePath);
    // Any of .svg, .png, .jpg, .jpeg and .sprite.json, chosen by the file's extension.
    [[nodiscard]] std::optional<Sprite> LoadSprite(const std::string& filePath);
    // Resolves the resource path first.
    [[nodiscard]] std::optional<Sprite> LoadSpriteResource(std::string_view resourcePath);

private:
    std::optional<Sprite> LoadSpriteJson(const std::string& filePath);
    std::optional<Sprite> SvgSprite(const std::string& filePath, const SvgColorMap& colors,
                                    Vector2 pivot, float maxDensity = VectorArt::MAX_DENSITY);

    SDL_Renderer* _renderer;
    ResolvePath _resolve;
    float _oversampling;
    float _maxDensity;
};

}  // namespace vb
