/*
 * Shows the album popup over JPEG files written into the photo folder and checks what it pages,
 * opens, saves and releases. A test writes its files and sets the stored photo counter before
 * Open(), then reads the page back through ShownNumbers() and DecodedCount(). Saves go to the
 * installed device services, which record, refuse or really write the picture. The clock is fixed
 * because gallery file names carry the time.
 */
#include "game/ui/AlbumPopup.h"

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/core/LocalClock.h"
#include "engine/device/DesktopDeviceServices.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Text.h"
#include "game/steps/finale/PhotoFiles.h"
#include "game/ui/DollPhoto.h"
#include "game/ui/popups/ConfirmPopup.h"
#include "support/CaseName.h"
#include "tests/game/steps/finale/FinaleFixture.h"

namespace vb::test {

namespace fs = std::filesystem;

// A gallery that refuses every picture, as one without permission does.
class RefusingGallery : public RecordingDeviceServices {
public:
    // The base class still records the attempt, but its result is dropped, so the album sees false
    // whatever the recording returned.
    bool SaveToGallery(const RgbaImage& image, const std::string& album,
                       const std::string& fileName) override {
        RecordingDeviceServices::SaveToGallery(image, album, fileName);
        return false;
    }
};

// The album over photo files of the test's own making: photo n is a small JPEG 40 + n pixels
// wide, so what the album shows or saves tells which file it came from.
class AlbumPopupTest : public FinaleTest {
protected:
    // The fixed start is 2026-01-01 10:00:00 UTC, the time the gallery name tests expect. The
    // clock is global, so the destructor gives the system clock back to the tests that follow.
    AlbumPopupTest() { LocalClock::UseFixedStart(1767261600); }
    ~AlbumPopupTest() override { LocalClock::UseSystemClock(); }

    static void WritePhoto(int n) {
        RgbaImage image(40 + n, 60);
        for (auto& byte : image.pixels) byte = 200;
        const auto bytes = ImageCodec::EncodeJpeg(image, 75);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before an album reads it. Binary mode keeps the JPEG bytes from being changed as line
        // ends.
        std::ofstream(PhotoFiles::PathOf(n), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // Gives files 0 to count - 1 and a counter that agrees with them. Tests about gaps or a wrong
    // counter call WritePhoto() and set the counter themselves.
    static void WritePhotos(int count) {
        for (int n = 0; n < count; ++n) WritePhoto(n);
        UserData::SetTotalScreenShot(count);
    }
    AlbumPopup& Open() {
        UIManager::Instance()->ShowAlbumPopup();
        auto* album = dynamic_cast<AlbumPopup*>(UIManager::Instance()->GetAlbumPopup());
        EXPECT_NE(album, nullptr);
        Seconds(0.4f);
        return *album;
    }
    // Cell ids are places on the current page, while NumberAt() gives the photo's number in the
    // folder. Hidden cells are skipped, so the result gives the order of the photos but not which
    // cell is empty.
    static std::vector<int> ShownNumbers(const AlbumPopup& album) {
        std::vector<int> numbers;
        for (int id = 0; id < 6; ++id) {
            DollPhoto* cell = album.Cell(id);
            if (cell && cell->IsShown()) numbers.push_back(album.NumberAt(id));
        }
        return numbers;
    }
    // The object at a path of names below the album ("Panel/PageText").
    static GameObject& Part(const AlbumPopup& album, const std::string& path) {
        Transform* at = &album.GetTransform();
        size_t start = 0;
        // Each turn goes down one name: "Panel/PageText" finds Panel, then PageText below it. A
        // name that isn't found leaves null and ends the walk.
        while (at) {
            const size_t end = path.find('/', start);
            at = at->Find(path.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        EXPECT_NE(at, nullptr) << path;
        return at->GetGameObject();
    }
};

// The second page is left empty in cases with one page, where the test compares with the first
// page again.
struct PagesCase {
    const char* name;
    int photos;
    int pages;
    std::vector<int> firstPage;
    std::vector<int> secondPage;
};

class AlbumPagesTest : public AlbumPopupTest, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(AlbumPagesTest, PhotosAreShownSixToAPageInTheirOrder) {
    const PagesCase& c = GetParam();
    WritePhotos(c.photos);
    AlbumPopup& album = Open();
    EXPECT_EQ(album.TotalPage(), c.pages);
    EXPECT_TRUE(Logged("Load album total page " + std::to_string(c.pages) + " total photo " +
                       std::to_string(c.photos)));
    EXPECT_EQ(ShownNumbers(album), c.firstPage);
    EXPECT_EQ(album.DecodedCount(), static_cast<int>(c.firstPage.size()));
    // With a single page this click has nowhere to go and must leave page 0 shown; with two pages
    // it lands on page 1, the last.
    album.OnClickNavigation(1);
    EXPECT_EQ(album.CurrentPage(), c.pages - 1) << "never past the last page";
    EXPECT_EQ(ShownNumbers(album), c.pages > 1 ? c.secondPage : c.firstPage);
    EXPECT_EQ(album.DecodedCount(),
              static_cast<int>((c.pages > 1 ? c.secondPage : c.firstPage).size()))
        << "only the page shown is decoded";
    // Goes back from page 1 to page 0, or with a single page tries to go below 0 and must stay
    // there.
    album.OnClickNavigation(-1);
    EXPECT_EQ(album.CurrentPage(), 0);
}

// The counts sit at the page limits: no photo still makes one page, six just fill it, seven put
// one photo on a second, and twelve fill two without adding an empty third.
INSTANTIATE_TEST_SUITE_P(
    Counts, AlbumPagesTest,
    ::testing::Values(PagesCase{"NoPhoto", 0, 1, {}, {}},
                      PagesCase{"SixPhotos", 6, 1, {0, 1, 2, 3, 4, 5}, {}},
                      PagesCase{"SevenPhotos", 7, 2, {0, 1, 2, 3, 4, 5}, {6}},
                      PagesCase{"TwelvePhotos", 12, 2, {0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}}),
    CaseNamed());

TEST_F(AlbumPopupTest, TheCounterAndArrowsFollowThePage) {
    // Seven photos make exactly two pages, so each page is an end of the album and hides one
    // arrow.
    WritePhotos(7);
    AlbumPopup& album = Open();
    auto child = [&](const char* name) { return &Part(album, std::string("Panel/") + name); };
    auto* counter = child("PageText")->GetComponent<Text>();
    EXPECT_EQ(counter->GetText(), "1/2");
    EXPECT_FALSE(child("BtnPrev")->ActiveSelf());
    EXPECT_TRUE(child("BtnNext")->ActiveSelf());
    album.OnClickNavigation(1);
    EXPECT_EQ(counter->GetText(), "2/2");
    EXPECT_TRUE(child("BtnPrev")->ActiveSelf());
    EXPECT_FALSE(child("BtnNext")->ActiveSelf());
}

TEST_F(AlbumPopupTest, AGapInTheNumbersKeepsThePhotosInOrder) {
    for (int n : {0, 1, 3}) WritePhoto(n);
    // The counter is one above the highest number, as if four photos were taken and number 2 was
    // lost. The missing file must drop out of the list without ending it.
    UserData::SetTotalScreenShot(4);
    AlbumPopup& album = Open();
    EXPECT_EQ(album.AvailableImages(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(ShownNumbers(album), (std::vector<int>{0, 1, 3}));
}

TEST_F(AlbumPopupTest, ALostOrHugeCounterStillShowsEveryPhotoOfTheFolder) {
    for (int n : {0, 1, 2}) WritePhoto(n);
    // A counter of 0 would hide all three photos if it were trusted as a limit, and INT_MAX would
    // make a search by number endless in practice.
    for (int counter : {0, INT_MAX}) {
        SCOPED_TRACE(counter);
        UserData::SetTotalScreenShot(counter);
        AlbumPopup& album = Open();
        EXPECT_EQ(ShownNumbers(album), (std::vector<int>{0, 1, 2}));
        album.OnClickClose();
        // The hide has to finish before the next turn opens the album again with the other
        // counter.
        Seconds(0.6f);
    }
}

TEST_F(AlbumPopupTest, AnUnreadablePhotoLeavesItsCellEmptyAndTheViewerSavesThePhotoItShows) {
    WritePhotos(6);
    // The file still exists, so it keeps its place on the page, but its text can't be decoded.
    // This differs from a missing number, which isn't listed at all.
    std::ofstream(PhotoFiles::PathOf(2), std::ios::trunc) << "not a picture";
    AlbumPopup& album = Open();
    EXPECT_EQ(ShownNumbers(album), (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(album.NumberAt(2), -1);
    EXPECT_EQ(album.NumberAt(3), 3) << "the photos after it keep their cells";
    album.Cell(3)->OnClickPhoto();
    Seconds(0.4f);
    EXPECT_EQ(album.ViewingNumber(), 3);
    album.OnClickSave();
    ASSERT_EQ(device->gallerySaves.size(), 1u);
    // A position of 0 means the record starts with this text. The width 43 is 40 + 3, which proves
    // that photo 3 itself was saved and not a neighbour of the empty cell.
    EXPECT_EQ(device->gallerySaves[0].rfind("image 43x60 -> Velvet Bloom Captures/", 0), 0u)
        << device->gallerySaves[0];
    EXPECT_EQ(Toasts().back(), AlbumPopup::SAVED_TOAST);
    Seconds(0.4f);
    EXPECT_FALSE(Part(album, "PhotoView").ActiveSelf()) << "a save closes the viewer";
    EXPECT_TRUE(album.GetGameObject().ActiveSelf());
}

TEST_F(AlbumPopupTest, TheGalleryNameCarriesThePlaceholderAndTheDate) {
    AlbumPopup& album = Open();
    EXPECT_EQ(album.AlbumName(), "Velvet Bloom Captures");
    // The {0} stays in the name here; the desktop gallery puts its own number there, as the next
    // test shows.
    EXPECT_EQ(album.GalleryFileName(), "Velvet Bloom_Capture{0}_2026-01-01_10-00-00.png");
}

TEST_F(AlbumPopupTest, TwoSavesInTheSameSecondGetTheirOwnGalleryNumbers) {
    TempDir gallery;
    DesktopDeviceOptions options;
    options.galleryDir = gallery.Path().string();
    // Enough free space to save without the question that the low space test gets with 50.
    options.freeMegabytes = 500;
    DeviceServices::Install(std::make_unique<DesktopDeviceServices>(options));
    WritePhotos(1);
    AlbumPopup& album = Open();
    // Only one frame passes between the saves, so both names carry the same second and only the
    // gallery's number can keep the second file from replacing the first.
    for (int i = 0; i < 2; ++i) {
        album.Cell(0)->OnClickPhoto();
        album.OnClickSave();
        Frames(1);
    }
    const fs::path folder = gallery.Path() / "Velvet Bloom Captures";
    EXPECT_TRUE(fs::is_regular_file(folder / "Velvet Bloom_Capture1_2026-01-01_10-00-00.png"));
    EXPECT_TRUE(fs::is_regular_file(folder / "Velvet Bloom_Capture2_2026-01-01_10-00-00.png"));
}

TEST_F(AlbumPopupTest, ARefusedGallerySaveIsReportedAsFailed) {
    DeviceServices::Install(std::make_unique<RefusingGallery>());
    WritePhotos(1);
    AlbumPopup& album = Open();
    album.Cell(0)->OnClickPhoto();
    Seconds(0.4f);
    album.OnClickSave();
    EXPECT_EQ(Toasts().back(), AlbumPopup::FAILED_TOAST);
    EXPECT_TRUE(Part(album, "PhotoView").ActiveSelf()) << "the viewer stays open for another try";
}

TEST_F(AlbumPopupTest, LowSpaceAsksAndNoSavesNothing) {
    // With this little space the save waits for an answer in the confirm popup, and answering No
    // is reported with the same toast as a failed save.
    device->freeMegabytes = 50;
    WritePhotos(1);
    AlbumPopup& album = Open();
    album.Cell(0)->OnClickPhoto();
    Seconds(0.4f);
    album.OnClickSave();
    Seconds(0.4f);
    ConfirmPopup* popup = UIManager::Instance()->GetConfirmPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    popup->OnClickNo();
    EXPECT_EQ(Toasts().back(), AlbumPopup::FAILED_TOAST);
    EXPECT_TRUE(device->gallerySaves.empty());
}

TEST_F(AlbumPopupTest, ClosingReleasesTheDecodedPhotos) {
    WritePhotos(3);
    AlbumPopup& album = Open();
    EXPECT_EQ(album.DecodedCount(), 3);
    album.OnClickClose();
    // The count is read after the hide has run its course, when the album object is inactive but
    // still exists.
    Seconds(0.6f);
    EXPECT_FALSE(album.GetGameObject().ActiveSelf());
    EXPECT_EQ(album.DecodedCount(), 0);
}

}  // namespace vb::test
