/*
 * Ties one album cell's picture, visibility and tap together: InitPhoto supplies the sprite, id
 * and album, and a tap hands that sprite and id back to the album, but only while the cell is
 * shown.
 */
#include "game/ui/DollPhoto.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/AlbumPopup.h"

namespace vb {

void DollPhoto::DeclareFields(Fields<DollPhoto>& f) {
    // The picture may sit on a child (inside a frame); the cell's own image otherwise.
    f.Field("_photo", &DollPhoto::_photo);
}

void DollPhoto::OnCreated() {
    // A picture set through the fields wins; the cell's own image is only the fallback.
    if (!_photo)
        if (Image* own = GetComponent<Image>()) _photo = Ref<Image>(*own);
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) _group = Ref<CanvasGroup>(*group);
    if (auto* button = GetComponent<Button>()) {
        // The listener holds a Ref, not a bare pointer, so a click that comes after the cell is
        // gone does nothing.
        Ref<DollPhoto> self(*this);
        button->OnClick().AddListener([self] {
            if (DollPhoto* cell = self.Get()) cell->OnClickPhoto();
        });
    }
}

void DollPhoto::InitPhoto(const Sprite& image, int id, AlbumPopup& album) {
    if (Image* photo = _photo.Get()) photo->SetSprite(image);
    _album = Ref<AlbumPopup>(album);
    _id = id;
}

void DollPhoto::SetShown(bool isShown) {
    CanvasGroup* group = _group.Get();
    if (!group) {
        // Without a canvas group the whole object is switched instead, which is why IsShown tests
        // both the active flag and the alpha.
        GetGameObject().SetActive(isShown);
        return;
    }
    group->SetAlpha(isShown ? 1.0f : 0.0f);
    group->SetInteractable(isShown);
    group->SetBlocksRaycasts(isShown);
}

bool DollPhoto::IsShown() const {
    if (!GetGameObject().ActiveSelf()) return false;
    CanvasGroup* group = _group.Get();
    return !group || group->Alpha() > 0;
}

void DollPhoto::OnClickPhoto() {
    if (!IsShown()) return;
    AlbumPopup* album = _album.Get();
    Image* photo = _photo.Get();
    if (album && photo) album->OnViewPhoto(photo->GetSprite(), _id);
}

}  // namespace vb
