#include "engine/device/DesktopDeviceServices.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/ImageCodec.h"
#include "engine/storage/AtomicFile.h"
#include "tests/support/EngineFixture.h"

namespace vb {

namespace fs = std::filesystem;

// A fresh folder per test standing in for the user's home; XDG_CONFIG_HOME is cleared so the
// machine's own settings never leak in.
class DesktopDeviceServicesTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs going on side by side out of each other's
        // folders; a leftover of the same name is removed before use.
        root = fs::temp_directory_path() /
               ("vb_device_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // Only the home folder is made. The pictures and album folders do not exist yet, so a save
        // has to create them.
        fs::create_directories(root / "home");
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) savedConfigHome = old;
        unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        if (!savedConfigHome.empty()) setenv("XDG_CONFIG_HOME", savedConfigHome.c_str(), 1);
        fs::remove_all(root);
    }

    // An empty galleryDir leaves the choice of pictures folder to the lookup; headless keeps links
    // from really being opened.
    DesktopDeviceServices Services(std::string galleryDir = {}) {
        DesktopDeviceOptions options;
        options.headless = true;
        options.homeDir = (root / "home").string();
        options.dataDir = root.string();
        options.galleryDir = std::move(galleryDir);
        return DesktopDeviceServices(options);
    }

    // Red grows with x and green with y, so a mirrored or shifted picture would not compare equal.
    // The same size gives the same pixels, which lets a test build the expected picture again.
    static RgbaImage Picture(int w, int h) {
        RgbaImage image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.Set(x, y, Color(x / float(w), y / float(h), 0.5f));
        return image;
    }

    fs::path root;
    // Empty means there is nothing to put back.
    std::string savedConfigHome;
};

TEST_F(DesktopDeviceServicesTest, GalleryNamesTakeTheSmallestFreeNumber) {
    auto services = Services((root / "Pictures").string());
    const std::string album = "Velvet Bloom Captures";
    auto first = services.SaveImage(Picture(8, 6), album, "Photo_{0}.png");
    ASSERT_TRUE(first.saved) << first.error;
    // With the album still empty, the placeholder becomes 1.
    EXPECT_EQ(first.path, root / "Pictures" / album / "Photo_1.png");
    auto second = services.SaveImage(Picture(8, 6), album, "Photo_{0}.png");
    EXPECT_EQ(second.path.filename(), "Photo_2.png");
    // A gap left by a deleted photo is filled first.
    fs::remove(first.path);
    auto third = services.SaveImage(Picture(8, 6), album, "Photo_{0}.png");
    EXPECT_EQ(third.path.filename(), "Photo_1.png");
    EXPECT_EQ(DesktopDeviceServices::UniqueFileName(root / "Pictures" / album, "P{0}_x{0}.jpg"),
              "P1_x{0}.jpg");  // only the first placeholder is a number

    std::ifstream in(third.path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto decoded = ImageCodec::DecodePng(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 8);
    EXPECT_EQ(decoded->height, 6);
    EXPECT_EQ(decoded->pixels, Picture(8, 6).pixels);  // PNG is lossless
}

TEST_F(DesktopDeviceServicesTest, RefusesNamesThatLeaveThePicturesFolder) {
    auto services = Services((root / "Pictures").string());
    struct Case {
        std::string album, file;
    };
    // Covers names that climb out or hold a separator, empty names, and x.gif, which has no path
    // in it and is refused for its ending. The backslash is refused too, although Linux allows it
    // in a file name.
    const Case cases[] = {
        {"..", "x.png"},       {"../x", "y.png"},      {"a/b", "y.png"}, {"", "y.png"},
        {"Album", "../x.png"}, {"Album", "sub/x.png"}, {"Album", ".."},  {"Album", "a\\b.png"},
        {"Album", "x.gif"},    {"Album", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.album + " / " + c.file);
        auto result = services.SaveImage(Picture(2, 2), c.album, c.file);
        EXPECT_FALSE(result.saved);
        EXPECT_FALSE(result.error.empty());
        // The call that answers only yes or no must refuse the same names.
        EXPECT_FALSE(services.SaveToGallery(Picture(2, 2), c.album, c.file));
    }
    // Where the names would have led: the album ".." with x.png ends up in root itself, and "../x"
    // would make a folder beside Pictures.
    EXPECT_FALSE(fs::exists(root / "x.png"));
    EXPECT_FALSE(fs::exists(root / "x"));
    EXPECT_FALSE(fs::exists(root / "Pictures" / "Album" / "sub"));
    EXPECT_TRUE(services.SaveToGallery(Picture(2, 2), "Album", "ok..png"));  // dots are fine
}

TEST_F(DesktopDeviceServicesTest, PicturesFolderComesFromOverrideThenUserDirsThenHome) {
    fs::path home = root / "home";
    EXPECT_EQ(Services().PicturesDir(), home / "Pictures");
    fs::create_directories(home / ".config");
    // The lookup has to pass over the comment and the desktop entry and put the home folder from
    // the options in place of $HOME.
    std::ofstream(home / ".config" / "user-dirs.dirs")
        << "# written by a desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(Services().PicturesDir(), home / "Bilder");
    // The given folder wins over the settings file; only the path is asked for, so the folder need
    // not exist.
    EXPECT_EQ(Services("/elsewhere/pics").PicturesDir(), fs::path("/elsewhere/pics"));

    auto saved = Services().SaveImage(Picture(4, 4), "Album", "P_{0}.png");
    EXPECT_EQ(saved.path, home / "Bilder" / "Album" / "P_1.png");
}

// With HOME unset the gallery stays in the data folder, never the folder the game started in.
TEST_F(DesktopDeviceServicesTest, WithoutAHomeTheGalleryGoesToTheDataFolder) {
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("HOME");
    // homeDir is left unset, unlike in Services(), so the home has to come from the environment,
    // where it is now missing.
    DesktopDeviceOptions options;
    options.headless = true;
    options.dataDir = root.string();
    DesktopDeviceServices services(options);
    fs::path pictures = services.PicturesDir();
    auto saved = services.SaveImage(Picture(4, 4), "Album", "P_{0}.png");
    // HOME is put back before any result is judged, so a failed check cannot leave it unset for
    // later tests.
    if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(pictures, root / "Gallery");
    EXPECT_EQ(saved.path, root / "Gallery" / "Album" / "P_1.png") << saved.error;
}

// A link planted at the name the gallery's save writes first is never written through.
TEST_F(DesktopDeviceServicesTest, ALinkAtTheTemporaryNameIsNotFollowed) {
    auto services = Services((root / "Pictures").string());
    fs::path album = root / "Pictures" / "Album";
    fs::create_directories(album);
    fs::path victim = root / "victim.txt";
    std::ofstream(victim) << "untouched";
    // Every name a save of P_1.png could write to first: the old fixed one and this thread's.
    fs::create_symlink(victim, album / ".P_1.png.tmp");
    // This name has to be asked for on the thread that does the save, since it differs from thread
    // to thread.
    fs::create_symlink(victim, AtomicFile::TemporaryPath(album / "P_1.png"));
    auto saved = services.SaveImage(Picture(4, 4), "Album", "P_{0}.png");
    EXPECT_TRUE(saved.saved) << saved.error;
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
    // The finished picture must be a file of its own, not the planted link moved to the final
    // name.
    EXPECT_FALSE(fs::is_symlink(album / "P_1.png"));

    // A crashed save's temporary file goes once it is old; a live one of another game stays.
    const fs::path old = album / "P_2.png.tmp-1-1";
    const fs::path live = album / "P_3.png.tmp-2-2";
    std::ofstream(old) << "half";
    std::ofstream(live) << "half";
    // Moves the file's time back two hours, while the other one keeps the time it was just
    // written.
    fs::last_write_time(old, fs::last_write_time(old) - std::chrono::hours(2));
    // Old temporary files are cleared as part of a save into their folder, so another picture is
    // saved to set that off.
    EXPECT_TRUE(services.SaveImage(Picture(4, 4), "Album", "P_{0}.png").saved);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(live));
}

TEST_F(DesktopDeviceServicesTest, SavesAPhotoFileAsPngIntoTheAlbum) {
    auto services = Services((root / "Pictures").string());
    fs::path photo = root / "CameraCapture_0.jpg";
    auto jpeg = ImageCodec::EncodeJpeg(Picture(72, 98), 75);
    // The unnamed stream closes at the end of this statement, so the photo is complete on disk
    // before it is read below.
    std::ofstream(photo, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()),
               static_cast<std::streamsize>(jpeg.size()));
    EXPECT_TRUE(services.SaveToGallery(photo.string(), "Album", "Shot_{0}.png"));
    EXPECT_TRUE(fs::exists(root / "Pictures" / "Album" / "Shot_1.png"));
    // A source file that does not exist gives false.
    EXPECT_FALSE(services.SaveToGallery((root / "missing.jpg").string(), "Album", "S_{0}.png"));
}

TEST_F(DesktopDeviceServicesTest, OpensOnlyMarketAndHttpsLinks) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case, plain http is refused, and so is an https:
    // with nothing after it.
    const Case cases[] = {
        {"market://details?id=com.corvamint.velvetbloom", true},
        {"https://example.org/privacy", true},
        {"HTTPS://example.org", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https:", false},
        {"://x", false},
        {"", false},
    };
    auto services = Services();
    // Counts the links allowed so far; comparing it with the record after each call shows that a
    // refused link leaves no entry.
    size_t opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(DesktopDeviceServices::IsAllowedUrl(c.url), c.allowed);
        EXPECT_EQ(services.OpenUrl(c.url), c.allowed);  // headless: logged, not opened
        if (c.allowed) ++opened;
        // Stops the test on a mismatch, so back() below is only reached when the list has an
        // entry.
        ASSERT_EQ(services.OpenedUrls().size(), opened);
        if (c.allowed) {
            EXPECT_EQ(services.OpenedUrls().back(), c.url);
        }
    }
}

TEST_F(DesktopDeviceServicesTest, FreeSpaceIsTheDataVolumesOrThePretendValue) {
    auto services = Services();
    int64_t measured = services.FreeDiskMegabytes();
    auto expected = static_cast<int64_t>(fs::space(root).available / (1024 * 1024));
    // Other programs may write to the disk between the two measurements, so they may differ by up
    // to 256 MB.
    EXPECT_NEAR(static_cast<double>(measured), static_cast<double>(expected), 256.0);

    DesktopDeviceOptions pretend;
    pretend.dataDir = root.string();
    // A value set here is returned in place of the measured one.
    pretend.freeMegabytes = 50;
    EXPECT_EQ(DesktopDeviceServices(pretend).FreeDiskMegabytes(), 50);

    DesktopDeviceOptions missing;
    missing.dataDir = (root / "no" / "such").string();
    // A folder that cannot be measured gives -1, which keeps it apart from a full disk at 0.
    EXPECT_EQ(DesktopDeviceServices(missing).FreeDiskMegabytes(), -1);
}

TEST_F(DesktopDeviceServicesTest, VibrationShakesTheViewForItsLength) {
    auto services = Services();
    Frames(3);
    EXPECT_EQ(services.ViewShake(), Vector2());
    services.Vibrate(100);
    EXPECT_EQ(services.VibrationCount(), 1);
    float largest = 0;
    for (int i = 0; i < 5; ++i) {  // 83 ms
        Frames(1);
        Vector2 shake = services.ViewShake();
        // Full SHAKE_PIXELS on both axes at once would have a length of about 1.42 times that,
        // still under this bound.
        EXPECT_LE(shake.Magnitude(), DesktopDeviceServices::SHAKE_PIXELS * 1.5f);
        // A single frame's shake may happen to be small, so the largest of the five is what must
        // be visible.
        largest = std::max(largest, shake.Magnitude());
    }
    EXPECT_GT(largest, 1.0f);
    // Seven frames in all make about 117 ms, and the view must then be exactly at rest again.
    Frames(2);  // past 100 ms
    EXPECT_EQ(services.ViewShake(), Vector2());
}

}  // namespace vb
