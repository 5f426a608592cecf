/*
 * Draws a label in two cached stages: SDL_ttf renders the string to a surface in memory, and the
 * first draw uploads that to a texture. EnsureRendered() owns the cache key and the rendered size,
 * which PreferredSize() and DrawGraphic() both use. Setters only store values; the next measure or
 * draw notices the difference. Measuring needs no renderer, so it can come before any draw.
 */
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiGeometry.h"

namespace vb {

void Text::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Text::Text() {
    SetColor(Color(0.2f, 0.2f, 0.2f, 1));
}

Text::~Text() = default;

void Text::SetText(std::string text) {
    _text = std::move(text);
}

void Text::SetFontSize(int size) {
    _fontSize = size < 1 ? 1 : size;
}

bool Text::EnsureRendered(float wrapWidth) {
    std::string path = _fontPath.empty() ? FontLibrary::DefaultPath() : _fontPath;
    // Rounds up so that the wrap limit is not narrower than the rectangle: 99.2 gives 100. Zero
    // tells SDL_ttf to break only at newlines.
    int wrap = (_wrap && wrapWidth > 0) ? static_cast<int>(std::ceil(wrapWidth)) : 0;
    // Line alignment only matters when there can be several lines.
    bool lines = wrap > 0 || _text.find('\n') != std::string::npos;
    // The x fraction 0, 0.5 or 1 becomes 0, 1 or 2 for left, centre or right. A single line keeps
    // 0, so realigning it moves the quad without a new render.
    int align = lines ? static_cast<int>(AnchorFraction(_alignment).x * 2) : 0;
    bool same = _cacheValid && _cachedText == _text && _cachedPath == path &&
                _cachedSize == _fontSize && _cachedWrap == wrap && _cachedAlign == align;
    // Failures are cached too: with an unchanged key, an empty size answers false without trying
    // the font again.
    if (same) return _renderedSize.x > 0 && _renderedSize.y > 0;

    _cacheValid = true;
    _cachedText = _text;
    _cachedPath = path;
    _cachedSize = _fontSize;
    _cachedWrap = wrap;
    _cachedAlign = align;
    _surface.reset();
    _texture.reset();
    _renderedSize = {};
    if (_text.empty()) return false;
    TTF_Font* font = FontLibrary::Get(path, _fontSize);
    if (!font) return false;
    // The alignment is stored in the font object, so it is set before each render rather than
    // once.
    TTF_SetFontWrappedAlign(font, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                               : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Color white{255, 255, 255, 255};
    _surface.reset(
        TTF_RenderUTF8_Blended_Wrapped(font, _text.c_str(), white, static_cast<Uint32>(wrap)));
    ++_renderCount;
    if (!_surface) return false;
    _renderedSize = {static_cast<float>(_surface->w), static_cast<float>(_surface->h)};
    return true;
}

Vector2 Text::PreferredSize(float wrapWidth) {
    EnsureRendered(wrapWidth);
    return _renderedSize;
}

void Text::DrawGraphic(const UiDrawState& state) {
    Color color = DrawColor(state.alpha);
    if (color.a <= 0) return;
    if (!EnsureRendered(state.rect.Width())) return;
    SDL_Renderer* renderer = state.device->Renderer();
    // An SDL texture works only with the renderer that created it, so a different renderer needs
    // its own upload.
    if (!_texture || _textureRenderer != renderer) {
        if (!_surface) {
            // The surface went with an upload to another renderer: render it again.
            _cacheValid = false;
            if (!EnsureRendered(state.rect.Width())) return;
        }
        _texture = Texture::FromSurface(renderer, _surface.get(), "Text");
        _textureRenderer = renderer;
        if (!_texture) return;
        // The pixels are no longer needed once uploaded; _renderedSize stays behind for placement
        // and measuring.
        _surface.reset();
    }
    Vector2 fraction = AnchorFraction(_alignment);
    const UiRect& r = state.rect;
    // Shares out the free space by the anchor: text 80 wide in a rectangle 200 wide, centred,
    // starts 60 from the left. Text larger than the rectangle gives negative free space and
    // overhangs it.
    Vector2 min{r.min.x + (r.Width() - _renderedSize.x) * fraction.x,
                r.min.y + (r.Height() - _renderedSize.y) * fraction.y};
    // Whole canvas units keep glyph edges sharp at the reference scale.
    min = {std::round(min.x), std::round(min.y)};
    UiRect placed = UiRect::FromPositionSize(min, _renderedSize);
    state.device->DrawQuad(*_texture, UiGeometry::Corners(state.toTarget, placed), color,
                           BlendMode::NORMAL);
}

}  // namespace vb
