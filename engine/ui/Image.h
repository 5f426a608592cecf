#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vb {

enum class ImageType { SIMPLE, FILLED };
enum class FillOrigin { LEFT, RIGHT };

// An interface picture: a sprite stretched over the element's rectangle (or fitted inside it
// keeping its proportions), tinted by its colour, or cut horizontally by a fill amount for
// bars. Without a sprite it draws nothing but still takes pointer hits (a blocker). Owned by
// its GameObject.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    bool HasSprite() const { return _sprite.IsValid(); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on) { _preserveAspect = on; }
    // Fills the whole rectangle keeping the sprite's aspect: the sprite is cropped evenly on
    // the sides that overflow (a background on any screen shape).
    bool Cover() const { return _cover; }
    void SetCover(bool on) { _cover = on; }

    // The sprite's size in canvas units (art pixels); zero without a sprite.
    Vector2 NativeSize() const;
    // Sizes the rectangle to the sprite's native size.
    void SetNativeSize();

    void DrawGraphic(const UiDrawState& state) override;
    void AddPictures(const UiDrawState& state, PictureSet& set) const override;

private:
    Sprite _sprite;
    ImageType _type = ImageType::SIMPLE;
    FillOrigin _fillOrigin = FillOrigin::LEFT;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    bool _cover = false;
    bool _emptyLogged = false;
};

}  // namespace vb
