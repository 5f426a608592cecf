/*
 * Opening the album rescans the photo files into a list of numbers, and a page is a slice of that
 * list. LoadPage decodes the slice to thumbnails, uploads them as textures and puts them into grid
 * cells that are reused from page to page. The page's slots map a position back to a photo number,
 * which OnViewPhoto uses to decode the file again at full size. Those decoded pixels stay in
 * memory while the viewer has them, and saving writes them out without reading the file again.
 * SetUpAlbumPopup comes before any paging, since it fills the list and the page count; disabling
 * the popup drops all pictures.
 */
#include "game/ui/AlbumPopup.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/services/SFXManager.h"
#include "game/steps/finale/PhotoFiles.h"
#include "game/ui/DollPhoto.h"
#include "game/ui/UIManager.h"

namespace vb {

namespace {
// The whole texture as a sprite, pivot in the middle; an empty sprite without one.
Sprite SpriteOf(const std::shared_ptr<Texture>& texture) {
    Sprite sprite;
    if (!texture) return sprite;
    sprite.texture = texture;
    sprite.source = PixelRect{0, 0, texture->Width(), texture->Height()};
    // A hundred pixels make one unit: a 240 x 327 texture becomes 2.4 x 3.27.
    sprite.size = {texture->Width() / 100.0f, texture->Height() / 100.0f};
    return sprite;
}

void PlayButton() {
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
}
}  // namespace

// Null is an ordinary result here: SpriteOf turns it into an empty sprite, and the viewer falls
// back to the thumbnail.
std::shared_ptr<Texture> AlbumPopup::Upload(const RgbaImage& image, const char* what) {
    RenderSystem* system = RenderSystem::Installed();
    RenderDevice* device = system ? system->Device() : nullptr;
    if (!device) return nullptr;
    return Texture::FromImage(device->Renderer(), image, what);
}

std::optional<RgbaImage> AlbumPopup::LoadThumbnail(int number, int minWidth, int minHeight) {
    std::optional<std::vector<uint8_t>> bytes = PhotoFiles::Read(number);
    if (!bytes) return std::nullopt;
    return ImageCodec::DecodeJpegCovering(*bytes, minWidth, minHeight);
}

void AlbumPopup::DeclareFields(Fields<AlbumPopup>& f) {
    f.Inherit<Popup>()
        .Field("_scrollView", &AlbumPopup::_scrollView)
        .Field("_prefPhoto", &AlbumPopup::_prefPhoto)
        .Field("_photoView", &AlbumPopup::_photoView)
        .Field("_detailPhoto", &AlbumPopup::_detailPhoto)
        .Field("_btnNext", &AlbumPopup::_btnNext)
        .Field("_btnPrev", &AlbumPopup::_btnPrev)
        .Field("_pageText", &AlbumPopup::_pageText)
        .Field("_btnClose", &AlbumPopup::_btnClose)
        .Field("_btnSave", &AlbumPopup::_btnSave)
        .Field("_btnCloseView", &AlbumPopup::_btnCloseView)
        .Field("_photoPerPage", &AlbumPopup::_photoPerPage)
        .Field("_productName", &AlbumPopup::_productName)
        .Field("_thumbWidth", &AlbumPopup::_thumbWidth)
        .Field("_thumbHeight", &AlbumPopup::_thumbHeight);
}

void AlbumPopup::OnCreated() {
    // The page count divides by this value, so a configured 0 or negative number is raised to 1
    // before any page is computed.
    _photoPerPage = std::max(1, _photoPerPage);
    // The listeners hold a Ref and resolve it on each click, not a bare pointer, so a click that
    // comes after the album is gone does nothing.
    Ref<AlbumPopup> self(*this);
    // An arrow that is not set or has no Button is skipped; the album then works without it.
    auto bindArrow = [self](const Ref<GameObject>& arrow, int direction) {
        Button* button = arrow ? arrow->GetComponent<Button>() : nullptr;
        if (!button) return;
        button->OnClick().AddListener([self, direction] {
            if (AlbumPopup* album = self.Get()) album->OnClickNavigation(direction);
        });
    };
    bindArrow(_btnNext, 1);
    bindArrow(_btnPrev, -1);
    Bind(_btnClose, [self] {
        if (AlbumPopup* album = self.Get()) album->OnClickClose();
    });
    Bind(_btnSave, [self] {
        if (AlbumPopup* album = self.Get()) album->OnClickSave();
    });
    Bind(_btnCloseView, [self] {
        AlbumPopup* album = self.Get();
        if (!album || !album->_photoView) return;
        PlayButton();
        album->_photoView->OnClickHide();
    });
    if (Popup* viewer = _photoView.Get()) viewer->GetGameObject().SetActive(false);
}

// Slots, textures and the full-size picture are given up whenever the popup is disabled, so
// SetUpAlbumPopup has to run again before photos can be opened.
void AlbumPopup::OnDisabled() {
    Popup::OnDisabled();
    ReleasePage();
    ReleaseViewer();
}

void AlbumPopup::SetUpAlbumPopup() {
    ReleasePage();
    ReleaseViewer();
    if (Popup* viewer = _photoView.Get()) viewer->GetGameObject().SetActive(false);
    _listAvailableImage = PhotoFiles::Available();
    const int n = static_cast<int>(_listAvailableImage.size());
    // Division rounded up: with 6 to a page, 12 photos give 17 / 6 = 2 pages and 13 give 18 / 6 =
    // 3. No photos give 5 / 6 = 0, raised to 1 so that the counter reads 1/1 and the clamp in
    // OnClickNavigation has a valid range.
    _totalPage = std::max(1, (n + _photoPerPage - 1) / _photoPerPage);
    Log::Info("Load album total page " + std::to_string(_totalPage) + " total photo " +
              std::to_string(n));
    LoadPage(0);
}

// The page is taken as given: callers keep it between 0 and _totalPage - 1.
void AlbumPopup::LoadPage(int page) {
    _currentPage = page;
    ReleasePage();
    // Cells outlive their page, so all are switched off first and GetPhotoItem switches on those
    // it needs; otherwise a short last page would still show cells of the page before.
    if (ScrollRect* scroll = _scrollView.Get())
        if (RectTransform* content = scroll->Content())
            for (const auto& child : content->GetGameObject().Children()) child->SetActive(false);
    if (GameObject* next = _btnNext.Get()) next->SetActive(_currentPage < _totalPage - 1);
    if (GameObject* prev = _btnPrev.Get()) prev->SetActive(_currentPage > 0);
    if (Text* counter = _pageText.Get())
        counter->SetText(std::to_string(_currentPage + 1) + "/" + std::to_string(_totalPage));
    const int n = static_cast<int>(_listAvailableImage.size());
    // The last page may be short: with 13 photos, page 2 holds min(6, 13 - 12) = 1. An empty album
    // gives 0 and stops below with no slots.
    const int onPage = std::min(_photoPerPage, n - page * _photoPerPage);
    Log::Info("Total photo of this page " + std::to_string(onPage));
    if (onPage <= 0) return;
    // The slots must exist before the loop, because ShowPhotoAt writes to them by position.
    _listCacheTexture.assign(static_cast<size_t>(onPage), PagePhoto{});
    for (int id = 0; id < onPage; ++id)
        ShowPhotoAt(id, _listAvailableImage[static_cast<size_t>(page * _photoPerPage + id)]);
}

void AlbumPopup::ShowPhotoAt(int id, int number) {
    // Every position gets its cell, in order, so the grid keeps each photo in its place.
    DollPhoto* cell = GetPhotoItem(id);
    std::optional<RgbaImage> thumb = LoadThumbnail(number, _thumbWidth, _thumbHeight);
    // The slot keeps its number -1 here, so NumberAt reports nothing at this position and
    // OnViewPhoto ignores it.
    if (!thumb) {
        Log::Line(PhotoFiles::PathOf(number) + ": the photo cannot be read; its cell stays empty");
        if (cell) cell->SetShown(false);
        return;
    }
    PagePhoto& slot = _listCacheTexture[static_cast<size_t>(id)];
    slot.number = number;
    slot.texture = Upload(*thumb, "album photo");
    // The slot is filled before this check, so the photo counts as loaded even when there is no
    // cell to show it.
    if (!cell) return;
    cell->SetShown(true);
    cell->InitPhoto(SpriteOf(slot.texture), id, *this);
}

// Reuses the child at this index or makes a new one under the content. Cells are found again by
// child index, so positions have to be requested in ascending order from 0, as LoadPage does.
DollPhoto* AlbumPopup::GetPhotoItem(int index) {
    RectTransform* content = _scrollView ? _scrollView->Content() : nullptr;
    if (!content) return nullptr;
    if (Transform* child = content->GetTransform().GetChild(index)) {
        child->GetGameObject().SetActive(true);
        return child->GetGameObject().GetComponent<DollPhoto>();
    }
    GameObject* made =
        _prefPhoto ? _prefPhoto->Instantiate({}, {}, &content->GetTransform()) : nullptr;
    if (!made) return nullptr;
    made->GetTransform().SetLocalScale(Vector3::One());
    DollPhoto* cell = made->GetComponent<DollPhoto>();
    if (!cell) Log::Line("AlbumPopup:_prefPhoto: the cell template carries no DollPhoto");
    return cell;
}

// Only looks: unlike GetPhotoItem it neither makes a cell nor switches one on.
DollPhoto* AlbumPopup::Cell(int id) const {
    RectTransform* content = _scrollView ? _scrollView->Content() : nullptr;
    Transform* child = content ? content->GetTransform().GetChild(id) : nullptr;
    return child ? child->GetGameObject().GetComponent<DollPhoto>() : nullptr;
}

int AlbumPopup::NumberAt(int id) const {
    // The range check also covers an id from a page that has been released, when the slots are
    // empty.
    if (id < 0 || id >= static_cast<int>(_listCacheTexture.size())) return -1;
    return _listCacheTexture[static_cast<size_t>(id)].number;
}

// Counts the photos that decoded, whether or not their upload gave a texture.
int AlbumPopup::DecodedCount() const {
    return static_cast<int>(std::count_if(_listCacheTexture.begin(), _listCacheTexture.end(),
                                          [](const PagePhoto& p) { return p.number >= 0; }));
}

void AlbumPopup::ReleasePage() {
    _listCacheTexture.clear();
}

void AlbumPopup::ReleaseViewer() {
    _viewingImage = RgbaImage();
    _viewingTexture.reset();
    _viewingNumber = -1;
    // The image on screen is cleared together with the texture, so it does not go on showing a
    // released photo.
    if (Image* detail = _detailPhoto.Get()) detail->SetSprite(Sprite());
}

void AlbumPopup::OnViewPhoto(const Sprite& sprite, int id) {
    // Resolved before anything is released, so a tap on an empty position leaves the viewer as it
    // was.
    const int number = NumberAt(id);
    if (number < 0) return;
    _viewingID = id;
    ReleaseViewer();
    // The viewer shows the whole photo, and saves exactly what it shows.
    std::optional<std::vector<uint8_t>> bytes = PhotoFiles::Read(number);
    std::optional<RgbaImage> full = bytes ? ImageCodec::DecodeJpeg(*bytes) : std::nullopt;
    // When the full photo cannot be decoded, the viewer still opens with the thumbnail, but
    // _viewingImage stays empty and _viewingNumber stays -1, so a save ends in the failure toast.
    if (full) {
        _viewingImage = std::move(*full);
        _viewingNumber = number;
        _viewingTexture = Upload(_viewingImage, "album viewer photo");
    }
    if (Image* detail = _detailPhoto.Get())
        detail->SetSprite(_viewingTexture ? SpriteOf(_viewingTexture) : sprite);
    if (Popup* viewer = _photoView.Get()) {
        viewer->GetGameObject().SetActive(true);
        viewer->OnFadeIn();
    }
}

std::string AlbumPopup::GalleryFileName() const {
    // The {0} goes out as literal text. The time is written with hyphens, since colons are not
    // allowed in file names on every system.
    return _productName + "_Capture{0}_" + LocalClock::Format("%Y-%m-%d_%H-%M-%S") + ".png";
}

void AlbumPopup::OnClickSave() {
    const int64_t free = DeviceServices::Current().FreeDiskMegabytes();
    Log::Info("Available space " + std::to_string(free));
    // The limit itself is refused: 50 MB free asks to retry, 51 goes on to save.
    if (free <= LOW_STORAGE_MB) {
        Ref<AlbumPopup> self(*this);
        // A retry runs OnClickSave from the top, so the free space is measured again and the
        // question can come back.
        auto retry = [self] {
            if (AlbumPopup* album = self.Get()) album->OnClickSave();
        };
        auto decline = [] {
            if (UIManager* ui = UIManager::Instance()) ui->ShowToast(FAILED_TOAST);
        };
        if (UIManager* ui = UIManager::Instance())
            ui->ShowConfirmPopup("Insufficient storage available!\n Retry?", retry, decline, "YES",
                                 "NO");
        return;
    }
    SaveViewedPhoto();
}

void AlbumPopup::SaveViewedPhoto() {
    UIManager* ui = UIManager::Instance();
    // The gallery's answer is checked: a refused save is not reported as saved.
    const bool saved = !_viewingImage.Empty() && DeviceServices::Current().SaveToGallery(
                                                     _viewingImage, AlbumName(), GalleryFileName());
    if (!saved) {
        Log::Line("AlbumPopup: photo " + std::to_string(_viewingNumber) +
                  " was not saved to the gallery");
        if (ui) ui->ShowToast(FAILED_TOAST);
        // The viewer stays open after a failure, so the photo can be saved again; only a success
        // closes it.
        return;
    }
    if (ui) ui->ShowToast(SAVED_TOAST);
    if (Popup* viewer = _photoView.Get()) viewer->OnClickHide();
}

void AlbumPopup::OnClickNavigation(int direction) {
    PlayButton();
    // At either end the clamp gives the current page again, which is then reloaded: from page 0,
    // direction -1 stays at 0.
    LoadPage(std::clamp(_currentPage + direction, 0, _totalPage - 1));
}

void AlbumPopup::OnClickClose() {
    OnClickHide();
    PlayButton();
}

}  // namespace vb
