/*
 * Turns picture files into sprites by one of two routes, picked from the file's name. A bitmap is
 * decoded at once and becomes a texture that the sprite covers whole, while an SVG stays text
 * inside a VectorArt and gets no texture here. A .sprite.json file is checked field by field and
 * then joins the SVG route with its own colours, pivot and density cap. Resource paths, both from
 * callers and inside a .sprite.json, go through the resolver given at construction before any file
 * is opened.
 */
#include "engine/render/ImageLoader.h"

#include "engine/storage/FileCheck.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace vb {

namespace {
// Compares without regard to case, but lowers only `text`, so `tail` must be given in lower case:
// "Rose.PNG" ends with ".png", yet nothing would match ".PNG".
bool EndsWith(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        // The cast to unsigned char matters for UTF-8 names: tolower is undefined for the negative
        // values that a signed char gives for bytes above 127.
        char c = static_cast<char>(
            std::tolower(static_cast<unsigned char>(text[text.size() - tail.size() + i])));
        if (c != tail[i]) return false;
    }
    return true;
}

// Reads through SDL so packaged assets (a phone's app bundle) read like plain files.
std::optional<std::string> ReadFile(const std::string& path) {
    if (!FileCheck::MayRead(path, FileCheck::MAX_CONTENT_FILE)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) {
        Log::Line(path + ": cannot be opened: " + SDL_GetError());
        return std::nullopt;
    }
    std::string data;
    char buffer[16384];
    size_t n = 0;
    while ((n = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0) {
        // A file that grows while it is read is cut off at the cap.
        if (data.size() + n > FileCheck::MAX_CONTENT_FILE) {
            SDL_RWclose(rw);
            Log::Line(path + ": larger than a drawing may be; not read");
            return std::nullopt;
        }
        data.append(buffer, n);
    }
    SDL_RWclose(rw);
    return data;
}

// Wraps a loaded texture, which must not be null, in a sprite that shows all of it.
Sprite WholeTexture(std::shared_ptr<Texture> texture, Vector2 size, Vector2 pivot,
                    float pixelsPerUnit) {
    Sprite sprite;
    // Reads the width and height before the next line moves the pointer away; in the other order
    // `texture` would be null here.
    sprite.source = PixelRect{0, 0, texture->Width(), texture->Height()};
    sprite.texture = std::move(texture);
    sprite.size = size;
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

const Vector2 CENTRE{0.5f, 0.5f};
}  // namespace

ImageLoader::ImageLoader(SDL_Renderer* renderer, ResolvePath resolve, float oversampling,
                         float maxDensity)
    : _renderer(renderer),
      _resolve(std::move(resolve)),
      _oversampling(oversampling),
      _maxDensity(maxDensity) {}

// Null means the file was refused, could not be opened or decoded, or gave no texture.
std::shared_ptr<Texture> ImageLoader::LoadBitmap(const std::string& filePath) {
    if (!FileCheck::MayRead(filePath, FileCheck::MAX_MEDIA_FILE)) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(filePath.c_str(), "rb");
    if (rw == nullptr) {
        Log::Line(filePath + ": cannot be opened: " + SDL_GetError());
        return nullptr;
    }
    // The 1 hands the stream to SDL_image, which closes it whether or not decoding works, so no
    // path below closes it again.
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (surface == nullptr) {
        Log::Line(filePath + ": not a readable image: " + IMG_GetError());
        return nullptr;
    }
    auto texture = Texture::FromSurface(_renderer, surface, filePath.c_str());
    SDL_FreeSurface(surface);
    return texture;
}

// Builds a sprite that carries `art` and leaves `texture` unset. The drawing's own size sets the
// world size: 200 x 100 art pixels become 2 x 1 world units, and at the default oversampling of 2
// the density at rest is 100 * 2 = 200 texture pixels per unit.
std::optional<Sprite> ImageLoader::SvgSprite(const std::string& filePath, const SvgColorMap& colors,
                                             Vector2 pivot, float maxDensity) {
    auto text = ReadFile(filePath);
    if (!text) return std::nullopt;
    auto size = SvgText::IntrinsicSize(*text);
    if (!size) {
        Log::Line(filePath +
                  ":svg: not an SVG drawing (no <svg> root with a width and height or a viewBox)");
        return std::nullopt;
    }
    Sprite sprite;
    sprite.art = std::make_shared<VectorArt>(_renderer, filePath,
                                             SvgText::ApplyColorMap(*text, colors), *size);
    // The lower of the two caps wins, so a sprite can ask to be softer than the loader's limit but
    // not sharper.
    sprite.art->SetMaxDensity(std::min(_maxDensity, maxDensity));
    sprite.size = *size / PIXELS_PER_UNIT;
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = PIXELS_PER_UNIT * _oversampling;
    return sprite;
}

std::optional<Sprite> ImageLoader::LoadSprite(const std::string& filePath) {
    if (EndsWith(filePath, ".sprite.json")) return LoadSpriteJson(filePath);
    if (EndsWith(filePath, ".svg")) return SvgSprite(filePath, {}, CENTRE);
    if (EndsWith(filePath, ".png") || EndsWith(filePath, ".jpg") || EndsWith(filePath, ".jpeg")) {
        auto texture = LoadBitmap(filePath);
        if (!texture) return std::nullopt;
        // Bitmaps use the same 100 pixels per unit as vector art, so a 300 x 150 PNG is 3 x 1.5
        // units. Oversampling plays no part, since their pixels are fixed.
        Vector2 size(static_cast<float>(texture->Width()) / PIXELS_PER_UNIT,
                     static_cast<float>(texture->Height()) / PIXELS_PER_UNIT);
        return WholeTexture(std::move(texture), size, CENTRE, PIXELS_PER_UNIT);
    }
    Log::Line(filePath + ": not a sprite (expected .svg, .png, .jpg or .sprite.json)");
    return std::nullopt;
}

std::optional<Sprite> ImageLoader::LoadSpriteResource(std::string_view resourcePath) {
    // A loader built without a resolver treats each path as not found, because calling an empty
    // std::function would throw.
    auto file = _resolve ? _resolve(resourcePath) : std::nullopt;
    if (!file) {
        Log::Line(std::string(resourcePath) + ": no such resource");
        return std::nullopt;
    }
    return LoadSprite(*file);
}

// Checks the fields in turn and stops at the first problem, so at most one of them is logged and
// no SVG is opened for a faulty description.
std::optional<Sprite> ImageLoader::LoadSpriteJson(const std::string& filePath) {
    auto text = ReadFile(filePath);
    if (!text) return std::nullopt;
    // With exceptions turned off, bad JSON comes back as a discarded value, which has to be tested
    // before anything else is asked of `doc`.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    // Returning std::nullopt lets each check log and leave in one statement, as it converts to the
    // optional sprite.
    auto fail = [&](std::string_view field, std::string_view what) {
        Log::Line(filePath + ":" + std::string(field) + ": " + std::string(what));
        return std::nullopt;
    };
    if (doc.is_discarded()) return fail("", "not valid JSON");
    if (!doc.is_object()) return fail("", "expected an object");
    // Unknown names are refused, not skipped, so a misspelt "pivots" is reported and does not
    // quietly leave the pivot centred. A new field has to be added to this list as well as read
    // below.
    for (const auto& [key, value] : doc.items()) {
        if (key != "svg" && key != "colors" && key != "pivot" && key != "maxDensity")
            return fail(key, "unknown field");
    }
    // The contains test must come first: indexing a non-const object by a missing key would insert
    // a null there.
    if (!doc.contains("svg") || !doc["svg"].is_string() || doc["svg"].get<std::string>().empty()) {
        return fail("svg", "expected the resource path of an SVG");
    }
    SvgColorMap colors;
    if (doc.contains("colors")) {
        if (!doc["colors"].is_object()) return fail("colors", "expected an object");
        for (const auto& [from, to] : doc["colors"].items()) {
            if (!SvgText::IsHexColor(from) || !to.is_string() ||
                !SvgText::IsHexColor(to.get<std::string>())) {
                return fail("colors",
                            "\"" + from + "\" must map a #rrggbb colour to a #rrggbb colour");
            }
            colors[from] = to.get<std::string>();
        }
    }
    Vector2 pivot = CENTRE;
    if (doc.contains("pivot")) {
        const auto& p = doc["pivot"];
        // The length is tested before the elements, since a const array must not be indexed past
        // its end. The values have no range check, so a pivot outside 0 to 1 is accepted.
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            return fail("pivot", "expected [x, y] numbers");
        }
        pivot = Vector2(p[0].get<float>(), p[1].get<float>());
    }
    // Soft art (a glow, a blur) looks the same from a small picture however large it is drawn.
    float maxDensity = VectorArt::MAX_DENSITY;
    if (doc.contains("maxDensity")) {
        const auto& m = doc["maxDensity"];
        // Only the lower bound is checked; a value above the loader's own cap passes and is cut
        // down to it in SvgSprite.
        if (!m.is_number() || !(m.get<float>() >= VectorArt::MIN_DENSITY))
            return fail("maxDensity", "expected texture pixels per world unit, at least 12.5");
        maxDensity = m.get<float>();
    }
    std::string svgPath = doc["svg"].get<std::string>();
    auto svgFile = _resolve ? _resolve(svgPath) : std::nullopt;
    if (!svgFile) return fail("svg", "no resource \"" + svgPath + "\"");
    // The ending is tested on the resolved file, not on the resource path, which has no extension.
    // This also keeps one .sprite.json from naming another, so descriptions cannot chain or loop.
    if (!EndsWith(*svgFile, ".svg")) return fail("svg", "\"" + svgPath + "\" is not an SVG");
    return SvgSprite(*svgFile, colors, pivot, maxDensity);
}

}  // namespace vb
