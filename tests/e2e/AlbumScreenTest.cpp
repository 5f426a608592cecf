/*
 * Checks the lobby album from the outside, by running the real game binary on prepared data and
 * measuring colours in the PNG files it leaves. The fixture writes solid-colour JPEGs and the
 * photo count into a temporary data folder, which has to happen before the game starts. A script
 * then drives the game to take screenshots and save a photo. The test decodes those files and
 * finds each photo by its colour, so the colour table links what was written to what was drawn.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferencesStore.h"
#include "game/core/Configs.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace {
namespace fs = std::filesystem;

// Photo n is one saturated colour, far from the album's pastel paper and frames, so its
// pixels on a screenshot say where it is drawn.
constexpr std::array<std::array<int, 3>, 6> COLOURS{{
    {230, 20, 20},
    {20, 200, 20},
    {20, 20, 230},
    {230, 220, 10},
    {10, 210, 220},
    {220, 20, 220},
}};
// Allowed difference per channel, leaving room for JPEG loss and scaling. Any two colours above
// differ by at least 190 in some channel, more than twice this, so no pixel can count for two
// photos.
constexpr int TOLERANCE = 45;

struct Blob {
    int pixels = 0;
    double x = 0;  // centroid
    double y = 0;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A file that cannot be read gives empty bytes to the decoder; callers assert on the optional
// before using the picture.
std::optional<RgbaImage> Shot(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    return ImageCodec::DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// Pools every matching pixel of the image into one blob, so two photos of the same colour in view
// would give a single centroid between them.
Blob Find(const RgbaImage& image, const std::array<int, 3>& colour) {
    Blob blob;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            bool near = true;
            for (int c = 0; c < 3; ++c) near = near && std::abs(p[c] - colour[c]) <= TOLERANCE;
            if (!near) continue;
            ++blob.pixels;
            blob.x += x;
            blob.y += y;
        }
    // With no match the centroid stays at 0, 0 instead of dividing by zero; callers tell this case
    // by the pixel count.
    if (blob.pixels > 0) {
        blob.x /= blob.pixels;
        blob.y /= blob.pixels;
    }
    return blob;
}
}  // namespace

// The lobby's album over photo files as the photo step writes them, played through the real
// game: what the screen shows is checked, not only the album's state.
class AlbumScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Data() / "CaptureImage");
        for (int n = 0; n < PHOTOS; ++n) {
            RgbaImage photo(720, 980);
            const auto& colour = COLOURS[static_cast<size_t>(n) % COLOURS.size()];
            for (int i = 0; i < 720 * 980; ++i)
                for (int c = 0; c < 4; ++c)
                    photo.pixels[static_cast<size_t>(i) * 4 + c] =
                        static_cast<uint8_t>(c < 3 ? colour[static_cast<size_t>(c)] : 255);
            const std::vector<uint8_t> jpeg = ImageCodec::EncodeJpeg(photo, 75);
            std::ofstream(Data() / "CaptureImage" / ("CameraCapture_" + std::to_string(n) + ".jpg"),
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(jpeg.data()),
                       static_cast<std::streamsize>(jpeg.size()));
        }
        // The store is closed before the game process opens the same data folder.
        PreferencesStore store;
        ASSERT_TRUE(store.Open(Data()));
        store.SetInt(Configs::TOTAL_SCREEN_SHOT, PHOTOS);
        store.Close();
    }
    fs::path Data() const { return dir.Path() / "data"; }
    fs::path Shots() const { return dir.Path() / "shots"; }
    // Returns the game's exit status, or -1 if it did not exit normally. The script stream is a
    // temporary, so the file is flushed and closed before the command runs.
    int Play(const std::string& script) {
        std::ofstream(dir.Path() / "album.txt") << script;
        const std::string command = std::string(VB_TEST_BIN) +
                                    " --headless --size 540x960 --ads none --gallery-dir " +
                                    (Data() / "Gallery").string() + " --data-dir " +
                                    Data().string() + " --screenshot-dir " + Shots().string() +
                                    " --script " + (dir.Path() / "album.txt").string() + " > " +
                                    (dir.Path() / "run.log").string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // More than the six of one page. Photos 6 to 8 reuse colours 0 to 2, so the blobs measured on
    // the first page are only right while those three are not drawn there.
    static constexpr int PHOTOS = 9;
    TempDir dir;
};

TEST_F(AlbumScreenTest, APageShowsSixPhotosInOrderAndATapOpensTheViewerThatSaves) {
    ASSERT_EQ(Play("wait 2.5\n"
                   "click BtnAlbum\n"
                   "wait 1\n"
                   "screenshot page\n"
                   "click DollPhoto\n"
                   "wait 1\n"
                   "screenshot viewer\n"
                   "click BtnSave\n"
                   "wait 1\n"
                   "quit\n"),
              0)
        << ReadFile(dir.Path() / "run.log");
    const std::optional<RgbaImage> page = Shot(Shots() / "page.png");
    ASSERT_TRUE(page);
    // Each cell's photo window is about 113 x 154 pixels at this size.
    std::array<Blob, 6> blobs;
    for (size_t n = 0; n < blobs.size(); ++n) {
        blobs[n] = Find(*page, COLOURS[n]);
        // 113 x 154 is about 17400 pixels, so a little under half the window has to show the
        // colour.
        EXPECT_GT(blobs[n].pixels, 8000) << "photo " << n << " is drawn on the first page";
    }
    // Three to a row, in the order of their numbers.
    for (size_t row = 0; row < 2; ++row)
        for (size_t column = 1; column < 3; ++column) {
            EXPECT_GT(blobs[row * 3 + column].x, blobs[row * 3 + column - 1].x + 50);
            EXPECT_NEAR(blobs[row * 3 + column].y, blobs[row * 3].y, 5);
        }
    EXPECT_GT(blobs[3].y, blobs[0].y + 100) << "the second row is below the first";

    const std::optional<RgbaImage> viewer = Shot(Shots() / "viewer.png");
    ASSERT_TRUE(viewer);
    // The script taps the first cell its name finds, whichever that is.
    size_t shown = 0;
    std::array<int, 6> large{};
    for (size_t n = 0; n < blobs.size(); ++n) {
        large[n] = Find(*viewer, COLOURS[n]).pixels;
        if (large[n] > large[shown]) shown = n;
    }
    // The size is compared with the same photo's own cell: a cell of 17000 pixels needs more than
    // 51000 in the viewer.
    EXPECT_GT(large[shown], 3 * blobs[shown].pixels) << "the viewer shows the tapped photo large";
    std::vector<fs::path> saved;
    std::error_code error;
    // With the error code, a missing gallery folder gives an empty loop instead of an exception,
    // and the count below then fails the test.
    for (const auto& entry :
         fs::directory_iterator(Data() / "Gallery" / "Velvet Bloom Captures", error))
        if (entry.path().extension() == ".png") saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u) << "the viewer's save wrote the photo to the gallery";
    const std::optional<RgbaImage> copy = Shot(saved[0]);
    ASSERT_TRUE(copy);
    // Every pixel has to match, so a saved copy with a frame, a margin or part of the screen
    // around the photo would fail.
    EXPECT_EQ(Find(*copy, COLOURS[shown]).pixels, copy->width * copy->height)
        << "the photo shown is the photo saved";
}

}  // namespace vb::test
