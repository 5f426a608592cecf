#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/render/RgbaImage.h"
#include "game/ui/Popup.h"

namespace vb {

template <class T>
class Fields;
class Button;
class DollPhoto;
class Image;
class ScrollRect;
class Text;
class Texture;
struct Sprite;

// The photo album: the photos the photo step wrote, six to a page with arrows and a page
// counter; a tap opens one in the viewer, which can save it to the device gallery. It only
// reads the photo files. Opened from the lobby through UIManager, which keeps the instance.
class AlbumPopup : public Popup {
public:
    static inline const std::string SAVED_TOAST = "Save Successfully";
    static inline const std::string FAILED_TOAST = "Save Image Failed";
    static constexpr int LOW_STORAGE_MB = 50;

    static void DeclareFields(Fields<AlbumPopup>& fields);

    // Rescans the photo folder and shows page 0.
    void SetUpPopup() override { SetUpAlbumPopup(); }
    void SetUpAlbumPopup();
    void LoadPage(int page);
    void OnClickNavigation(int direction);
    void OnViewPhoto(const Sprite& sprite, int id);
    void OnClickSave();
    void OnClickClose();

    // The gallery album and the file name pattern ("{0}" is numbered by the gallery).
    std::string AlbumName() const { return _productName + " Captures"; }
    std::string GalleryFileName() const;

    int CurrentPage() const { return _currentPage; }
    int TotalPage() const { return _totalPage; }
    const std::vector<int>& AvailableImages() const { return _listAvailableImage; }
    // The photo number shown at a page position, or -1 (empty or unreadable).
    int NumberAt(int id) const;
    int ViewingId() const { return _viewingID; }
    // The number of the photo open in the viewer, or -1.
    int ViewingNumber() const { return _viewingNumber; }
    // The cell at a page position (made on first use), or null.
    DollPhoto* Cell(int id) const;
    int DecodedCount() const;
    // Photo `number` decoded at least `minWidth` x `minHeight` (smaller when the decoder can),
    // or no value when its file cannot be read.
    static std::optional<RgbaImage> LoadThumbnail(int number, int minWidth, int minHeight);
    // The picture as a texture of the installed renderer; null without one.
    static std::shared_ptr<Texture> Upload(const RgbaImage& image, const char* what);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    // A photo of the current page, kept at its page position: an unreadable one stays empty.
    struct PagePhoto {
        int number = -1;
        std::shared_ptr<Texture> texture;
    };

    DollPhoto* GetPhotoItem(int index);
    void ShowPhotoAt(int id, int number);
    void ReleasePage();
    void ReleaseViewer();
    void SaveViewedPhoto();

    Ref<ScrollRect> _scrollView;
    std::shared_ptr<const Template> _prefPhoto;
    Ref<Popup> _photoView;
    Ref<Image> _detailPhoto;
    Ref<GameObject> _btnNext;
    Ref<GameObject> _btnPrev;
    Ref<Text> _pageText;
    Ref<Button> _btnClose;
    Ref<Button> _btnSave;
    Ref<Button> _btnCloseView;
    int _photoPerPage = 6;
    std::string _productName = "Velvet Bloom";
    // Thumbnails at least this large, in pixels: the cell's photo window.
    int _thumbWidth = 240;
    int _thumbHeight = 327;

    std::vector<PagePhoto> _listCacheTexture;
    int _viewingID = -1;
    int _viewingNumber = -1;
    RgbaImage _viewingImage;
    std::shared_ptr<Texture> _viewingTexture;
    std::vector<int> _listAvailableImage;
    int _currentPage = 0;
    int _totalPage = 1;
};

}  // namespace vb
