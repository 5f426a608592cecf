/*
 * Turns a press on a star into a rating on the owning RatingPopup, and swaps the star's sprite
 * when that popup lights or unlights it.
 */
#include "game/ui/popups/Star.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/popups/RatingPopup.h"

namespace vb {

void Star::DeclareFields(Fields<Star>& fields) {
    fields.Field("_listStarSprite", &Star::_listStarSprite)
        .Field("_icon", &Star::_icon)
        .Field("_starIndex", &Star::_starIndex);
}

void Star::OnCreated() {
    if (Button* button = GetComponent<Button>())
        button->OnClick().AddListener([this] { OnClickStar(); });
}

void Star::OnClickStar() {
    RatingPopup* popup = _ratingPopup.Get();
    if (!popup) return;
    // Rate first, then close through the popup's own handler, which also plays the click sound, so
    // none is played here.
    popup->SetStar(_starIndex);
    popup->OnClickClose();
}

void Star::ChangeState(bool isLight) {
    _isLit = isLight;
    // Sprite 0 is unlit and 1 is lit; if the sprite is missing, _isLit still changes but the
    // picture stays.
    const size_t index = isLight ? 1 : 0;
    if (Image* icon = _icon.Get();
        icon && index < _listStarSprite.size() && _listStarSprite[index].Asset())
        icon->SetSprite(*_listStarSprite[index].Asset());
}

}  // namespace vb
