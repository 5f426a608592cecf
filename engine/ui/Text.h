#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace vb {

// A label drawn with SDL_ttf: its text rendered once, in white, to a cached texture that is
// re-made only when the text, the font, its size or the wrapping width change; the colour is
// a tint, so fades cost nothing. One canvas unit is one font pixel. Placed inside its
// rectangle by one of nine alignments; with wrapping, lines break at the rectangle's width.
// A missing font draws nothing (one error line per font file). Owned by its GameObject.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    // Empty: the interface's default font (FontLibrary::DefaultPath).
    const std::string& FontPath() const { return _fontPath; }
    void SetFontPath(std::string path) { _fontPath = std::move(path); }

    // The size the rendered text takes, in canvas units; with wrapping, lines break at
    // `wrapWidth` (zero or less: only at line breaks).
    Vector2 PreferredSize(float wrapWidth);
    // How many times the text was rendered (the cache's misses).
    int RenderCount() const { return _renderCount; }

    void DrawGraphic(const UiDrawState& state) override;

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    // Renders the text when it, the font or the wrap width changed; false when there is
    // nothing to draw.
    bool EnsureRendered(float wrapWidth);

    std::string _text;
    int _fontSize = 40;
    TextAnchor _alignment = TextAnchor::MIDDLE_CENTER;
    bool _wrap = true;
    std::string _fontPath;

    // The cache: what the current surface or texture shows.
    std::string _cachedText;
    std::string _cachedPath;
    int _cachedSize = 0;
    int _cachedWrap = -1;
    int _cachedAlign = -1;
    bool _cacheValid = false;
    Vector2 _renderedSize;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> _surface;
    std::shared_ptr<Texture> _texture;
    SDL_Renderer* _textureRenderer = nullptr;
    int _renderCount = 0;
};

}  // namespace vb
