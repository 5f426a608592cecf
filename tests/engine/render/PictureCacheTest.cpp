/*
 * Checks the disk cache of rasterised drawings, whose entries are found by a key made from the
 * drawing's text and by the size asked for. Tests store pictures directly or let
 * ImageLoader::LoadSvg do so, then call Flush before they look at the folder or load again. A
 * lookup tries the player's folder first and the shipped one after it, while new entries go to the
 * player's. Both folders are static state, so the fixtures set them up and clear them around each
 * test.
 */
#include "engine/render/PictureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ImageLoader.h"
#include "engine/render/SvgRaster.h"
#include "tests/engine/render/RenderTestFixture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb {

namespace fs = std::filesystem;

namespace {
// The reference drawing, 40 x 20. Its text is also what the key is made from, so a single changed
// character gives another entry.
const std::string DISC =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
    R"(<circle cx="10" cy="10" r="8" fill="#d04080"/><rect x="24" y="4" width="12" height="12" )"
    R"(fill="#3080c0"/></svg>)";

// Gives the largest difference between two bytes at the same place. 0 means identical pictures;
// 256, which no pair of bytes can reach, stands for different sizes.
int MaxDifference(const RgbaImage& a, const RgbaImage& b) {
    if (a.width != b.width || a.height != b.height) return 256;
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    return worst;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

// The cache folder is process-wide: each test points it at its own folder and turns it off.
class PictureCacheTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        PictureCache::SetFolder(_dir.Path() / "cache");
    }
    void TearDown() override {
        // Pending writes are finished while this test's folder is still set; the temporary
        // directory itself goes later, with the fixture.
        PictureCache::Flush();
        PictureCache::SetFolder({});
        RenderTest::TearDown();
    }

    // Writing the same name again replaces the drawing, which is how a test changes art behind a
    // loader's back.
    std::string WriteSvg(const std::string& name, const std::string& text) {
        fs::path file = _dir.Path() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    TempDir _dir;
};

TEST_F(PictureCacheTest, ACachedPictureMatchesAFreshRasterisationAtTheSameSize) {
    std::optional<RgbaImage> fresh = SvgRaster::Rasterize(DISC, 80, 40, "disc");
    ASSERT_TRUE(fresh);
    uint64_t key = PictureCache::ContentKey(DISC);
    // Without a size of its own, the call files the picture under the image's width and height,
    // here 80 x 40.
    PictureCache::Store(key, *fresh);
    PictureCache::Flush();
    std::optional<RgbaImage> cached = PictureCache::Load(key, 80, 40);
    ASSERT_TRUE(cached);
    EXPECT_EQ(MaxDifference(*cached, *fresh), 0);
    EXPECT_FALSE(PictureCache::Load(key, 40, 20)) << "another size is another entry";
}

// The rasteriser keeps a drawing's shape: a thin drawing asked at 78 x 334 comes out 78 x 332,
// and it is found again under the size it was asked at.
TEST_F(PictureCacheTest, APictureMadeSmallerThanAskedIsFoundUnderTheAskedSize) {
    RgbaImage made(78, 332);
    // One marked byte makes the picture differ from a blank one, so the comparison below also
    // proves the content came back.
    made.pixels[5] = 200;
    // Here the asked size is passed apart from the image: the entry is filed under 334 while the
    // picture in it is 332 high.
    PictureCache::Store(7, 78, 334, made);
    PictureCache::Flush();
    std::optional<RgbaImage> cached = PictureCache::Load(7, 78, 334);
    ASSERT_TRUE(cached);
    EXPECT_EQ(MaxDifference(*cached, made), 0);
    EXPECT_FALSE(PictureCache::Load(7, 78, 332)) << "the entry is the asked size's";
    // The other way round is refused: a picture 332 high does not fit a request for 330, so no
    // file appears.
    PictureCache::Store(8, 78, 330, made);
    PictureCache::Flush();
    EXPECT_FALSE(fs::exists(PictureCache::EntryPath(8, 78, 330))) << "never larger than asked";
}

// Such pictures were rasterised again on every start: stored under the made size, looked up
// under the asked one.
TEST_F(PictureCacheTest, AThinDrawingIsReadBackUnderItsAskedSize) {
    const std::string thin = R"(<svg xmlns="http://www.w3.org/2000/svg" width="39" height="167">)"
                             R"(<rect width="39" height="167" fill="#40a060"/></svg>)";
    std::string file = WriteSvg("thin.svg", thin);
    ImageLoader loader(Renderer(), nullptr, 1.0f);
    // 39 * 1.01 = 39.39 rounds to 39 and 167 * 1.01 = 168.67 rounds to 169. The width leaves no
    // room to grow, so keeping the shape holds the height at 167.
    std::shared_ptr<Texture> texture = loader.LoadSvg(file, 1.01f);  // asks 39 x 169
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Height(), 167) << "the rasteriser keeps the drawing's shape";
    PictureCache::Flush();
    std::optional<RgbaImage> cached = PictureCache::Load(PictureCache::ContentKey(thin), 39, 169);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->height, 167);
}

TEST_F(PictureCacheTest, AChangedDrawingGetsANewEntryAndTheOldOneStays) {
    std::string file = WriteSvg("art.svg", DISC);
    ImageLoader loader(Renderer(), nullptr, 1.0f);
    ASSERT_TRUE(loader.LoadSvg(file, 1.0f));
    std::string changed = DISC;
    // Only a colour changes, so both drawings are asked at 40 x 20 and the content key alone has
    // to keep their entries apart.
    changed.replace(changed.find("#d04080"), 7, "#20a040");
    WriteSvg("art.svg", changed);
    // The same loader and path as before: it has to read the file again, or no entry for the
    // changed text would be written.
    ASSERT_TRUE(loader.LoadSvg(file, 1.0f));
    PictureCache::Flush();
    fs::path before = PictureCache::EntryPath(PictureCache::ContentKey(DISC), 40, 20);
    fs::path after = PictureCache::EntryPath(PictureCache::ContentKey(changed), 40, 20);
    EXPECT_NE(before, after);
    EXPECT_TRUE(fs::is_regular_file(before));
    EXPECT_TRUE(fs::is_regular_file(after));
}

// One way to damage an entry. `name` becomes part of the test's name, so it has to be letters,
// digits or underscores; `spoil` gets the path of an entry already written to disk.
struct BrokenEntry {
    const char* name;
    std::function<void(const fs::path& entry)> spoil;
};

class PictureCacheBrokenEntryTest : public PictureCacheTest,
                                    public ::testing::WithParamInterface<BrokenEntry> {};

// Whatever happened to the entry, the drawing is rasterised afresh and the entry rewritten.
TEST_P(PictureCacheBrokenEntryTest, IsRebuiltAndNeverDrawn) {
    std::string file = WriteSvg("art.svg", DISC);
    ImageLoader loader(Renderer(), nullptr, 1.0f);
    // Scale 2 turns the 40 x 20 drawing into the 80 x 40 entry that the rest of the test damages.
    ASSERT_TRUE(loader.LoadSvg(file, 2.0f));
    PictureCache::Flush();
    uint64_t key = PictureCache::ContentKey(DISC);
    fs::path entry = PictureCache::EntryPath(key, 80, 40);
    ASSERT_TRUE(fs::is_regular_file(entry));
    GetParam().spoil(entry);
    // A damaged entry has to count as a miss. Were it returned, the loader would draw it and have
    // no cause to rebuild.
    EXPECT_FALSE(PictureCache::Load(key, 80, 40));

    std::shared_ptr<Texture> texture = loader.LoadSvg(file, 2.0f);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 80);
    PictureCache::Flush();
    std::optional<RgbaImage> rebuilt = PictureCache::Load(key, 80, 40);
    ASSERT_TRUE(rebuilt) << "the entry was written again";
    // Comparing with a fresh rasterisation shows that the entry holds the right picture again, not
    // merely a readable one.
    EXPECT_EQ(MaxDifference(*rebuilt, *SvgRaster::Rasterize(DISC, 80, 40, "disc")), 0);
}

// A whole entry, but of an 8 x 8 picture.
std::string OtherSizeEntry() {
    // Runs from within a test, when the cache folder is set. The picture is smaller than 80 x 40
    // on both sides, unlike the thin drawing above, which is accepted because it fills the asked
    // width.
    PictureCache::Store(1, RgbaImage(8, 8));
    PictureCache::Flush();
    return ReadBytes(PictureCache::EntryPath(1, 8, 8));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PictureCacheBrokenEntryTest,
    ::testing::Values(BrokenEntry{"Missing", [](const fs::path& e) { fs::remove(e); }},
                      BrokenEntry{"Garbage",
                                  [](const fs::path& e) {
                                      std::ofstream(e, std::ios::binary) << "not a png";
                                  }},
                      BrokenEntry{"Truncated",
                                  [](const fs::path& e) {
                                      // The bytes are read before the file is opened for writing,
                                      // since opening it with `trunc` empties it.
                                      std::string bytes = ReadBytes(e);
                                      std::ofstream(e, std::ios::binary | std::ios::trunc)
                                          << bytes.substr(0, bytes.size() / 2);
                                  }},
                      BrokenEntry{"OtherSize",
                                  [](const fs::path& e) {
                                      std::string other = OtherSizeEntry();
                                      std::ofstream(e, std::ios::binary | std::ios::trunc) << other;
                                  }},
                      BrokenEntry{"Empty",
                                  [](const fs::path& e) {
                                      // Opening with `trunc` and closing at once leaves a file of
                                      // zero bytes, which still exists, unlike the "Missing" case.
                                      std::ofstream(e, std::ios::binary | std::ios::trunc);
                                  }}),
    [](const ::testing::TestParamInfo<BrokenEntry>& info) { return info.param.name; });

// Pictures made when the game was built sit in a folder of their own, read after the player's.
class ShippedPicturesTest : public PictureCacheTest {
protected:
    void SetUp() override {
        PictureCacheTest::SetUp();
        PictureCache::SetShippedFolder(_dir.Path() / "shipped");
    }
    void TearDown() override {
        PictureCache::SetShippedFolder({});
        PictureCacheTest::TearDown();
    }

    // Puts an entry into the shipped folder, as the build does.
    void Ship(uint64_t key, const RgbaImage& image) {
        // Store writes to the player's folder, so that folder is pointed at the shipped one for a
        // moment. Flush comes before it is switched back, so that the entry is on disk in the
        // right place.
        PictureCache::SetFolder(PictureCache::ShippedFolder());
        PictureCache::Store(key, image);
        PictureCache::Flush();
        PictureCache::SetFolder(_dir.Path() / "cache");
    }

    // A flat fill, alpha included, looks nothing like the rasterised drawing, so a test can tell
    // from the value where a picture came from.
    static RgbaImage Filled(int width, int height, uint8_t value) {
        RgbaImage image(width, height);
        std::fill(image.pixels.begin(), image.pixels.end(), value);
        return image;
    }

    uint64_t _key = PictureCache::ContentKey(DISC);
};

TEST_F(ShippedPicturesTest, AShippedEntryIsReadAndNotCopiedToThePlayersFolder) {
    Ship(_key, Filled(80, 40, 7));
    std::optional<RgbaImage> loaded = PictureCache::Load(_key, 80, 40);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(MaxDifference(*loaded, Filled(80, 40, 7)), 0);

    ImageLoader loader(Renderer(), nullptr, 1.0f);
    // Scale 2 asks for the same key and 80 x 40 as the shipped entry. That hit must be enough: a
    // rasterisation or a copy would leave a file in the player's folder.
    ASSERT_TRUE(loader.LoadSvg(WriteSvg("art.svg", DISC), 2.0f));
    PictureCache::Flush();
    EXPECT_FALSE(fs::exists(PictureCache::EntryPath(_key, 80, 40)));
}

TEST_F(ShippedPicturesTest, TheRebuiltPictureOfADamagedShippedEntryGoesToThePlayersFolder) {
    Ship(_key, Filled(80, 40, 7));
    const fs::path shipped = PictureCache::ShippedEntryPath(_key, 80, 40);
    // Keeps the torn bytes so that the check below can prove the shipped file was neither repaired
    // nor replaced.
    const std::string bytes = ReadBytes(shipped).substr(0, 20);  // torn
    std::ofstream(shipped, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(PictureCache::Load(_key, 80, 40));

    ImageLoader loader(Renderer(), nullptr, 1.0f);
    ASSERT_TRUE(loader.LoadSvg(WriteSvg("art.svg", DISC), 2.0f));
    PictureCache::Flush();
    EXPECT_EQ(ReadBytes(shipped), bytes) << "the shipped folder is never written";
    // The same lookup that failed above now succeeds, because the player's folder holds the
    // rebuilt picture.
    std::optional<RgbaImage> rebuilt = PictureCache::Load(_key, 80, 40);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(MaxDifference(*rebuilt, *SvgRaster::Rasterize(DISC, 80, 40, "disc")), 0);
    EXPECT_TRUE(fs::is_regular_file(PictureCache::EntryPath(_key, 80, 40)));
}

TEST_F(ShippedPicturesTest, ThePlayersEntryWins) {
    Ship(_key, Filled(80, 40, 7));
    // Both folders now hold the same key and size, 7 in the shipped one and 9 in the player's, so
    // the value loaded shows which is read first.
    PictureCache::Store(_key, Filled(80, 40, 9));
    PictureCache::Flush();
    std::optional<RgbaImage> loaded = PictureCache::Load(_key, 80, 40);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(MaxDifference(*loaded, Filled(80, 40, 9)), 0);
}

}  // namespace vb
