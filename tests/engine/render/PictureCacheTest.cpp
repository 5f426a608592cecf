/*
 * Checks that pictures stored on disk come back unchanged, and that damaged, mismatched or
 * misplaced entries are refused and rebuilt. Entries are found by a key, usually made from the
 * drawing's text, together with the size asked for. Some tests call Store and Load directly;
 * others go through VectorArt, which reads the cache and rasterises on a miss. Folders and limit
 * are shared by the whole process, so fixtures set and reset them, and tests call Flush after
 * storing before they look at the disk.
 */
#include "engine/render/PictureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/SvgRaster.h"
#include "engine/render/VectorArt.h"
#include "tests/engine/render/RenderTestFixture.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

#include <sys/stat.h>

namespace vb {

namespace fs = std::filesystem;

namespace {
// The drawing's own size is 40 x 20, so the 80 x 40 used below keeps its shape and comes out at
// exactly the size asked.
const std::string DISC =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
    R"(<circle cx="10" cy="10" r="8" fill="#d04080"/><rect x="24" y="4" width="12" height="12" )"
    R"(fill="#3080c0"/></svg>)";

// Gives the largest difference between two bytes at the same place. Pictures of different size
// give 256, more than two bytes can differ by, and return before the loop could index past the
// shorter one.
int MaxDifference(const RgbaImage& a, const RgbaImage& b) {
    if (a.width != b.width || a.height != b.height) return 256;
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    return worst;
}

// A file that cannot be opened gives an empty string rather than an error.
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
        // Pending writes are finished while this test's folder is still set; the temporary folder
        // itself lasts until the fixture is destroyed.
        PictureCache::Flush();
        PictureCache::SetFolder({});
        RenderTest::TearDown();
    }

    // Draws the 40 x 20 drawing as the game does, at `density` texture pixels per world unit:
    // the pixels come from the cache, else are rasterised and stored.
    bool Draw(const std::string& svg, float density) {
        // The VectorArt is new on each call, so it holds no texture from an earlier one. In these
        // tests density 100 gives 40 x 20 pixels and 200 gives 80 x 40, the sizes by which the
        // entries are looked up.
        VectorArt art(Renderer(), "art", svg, Vector2(40, 20));
        return art.TextureFor(density) != nullptr;
    }

    TempDir _dir;
};

TEST_F(PictureCacheTest, ACachedPictureMatchesAFreshRasterisationAtTheSameSize) {
    std::optional<RgbaImage> fresh = SvgRaster::Rasterize(DISC, 80, 40, "disc");
    ASSERT_TRUE(fresh);
    uint64_t key = PictureCache::ContentKey(DISC);
    // Without a size of its own, the call files the picture under the size it has, here 80 x 40.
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
    // One marked byte lets the comparison below tell this picture from a blank one.
    made.pixels[5] = 200;
    PictureCache::Store(7, 78, 334, made);
    PictureCache::Flush();
    std::optional<RgbaImage> cached = PictureCache::Load(7, 78, 334);
    ASSERT_TRUE(cached);
    EXPECT_EQ(MaxDifference(*cached, made), 0);
    EXPECT_FALSE(PictureCache::Load(7, 78, 332)) << "the entry is the asked size's";
    // The picture has 332 rows but only 330 are asked for, so Store must write no file.
    PictureCache::Store(8, 78, 330, made);
    PictureCache::Flush();
    EXPECT_FALSE(fs::exists(PictureCache::EntryPath(8, 78, 330))) << "never larger than asked";
}

// Such pictures were rasterised again on every start: stored under the made size, looked up
// under the asked one. The rasteriser keeps a drawing's shape, so at some densities a thin
// drawing comes out a row or a column short of what its density asks.
TEST_F(PictureCacheTest, AThinDrawingIsReadBackUnderItsAskedSize) {
    const std::string thin = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="100">)"
                             R"(<rect width="20" height="100" fill="#40a060"/></svg>)";
    const uint64_t key = PictureCache::ContentKey(thin);
    VectorArt art(Renderer(), "thin", thin, Vector2(20, 100));
    int shortOnes = 0;
    // Walks the densities from the lowest to the highest, each about a fifth above the last and
    // adjusted by DensityStep.
    for (float density = VectorArt::MIN_DENSITY; density <= VectorArt::MAX_DENSITY;
         density = VectorArt::DensityStep(density * 1.2f)) {
        SCOPED_TRACE(density);
        const int w = VectorArt::PixelsFor(20, density);
        const int h = VectorArt::PixelsFor(100, density);
        const Texture* texture = art.TextureFor(density);
        ASSERT_NE(texture, nullptr);
        PictureCache::Flush();
        std::optional<RgbaImage> cached = PictureCache::Load(key, w, h);
        ASSERT_TRUE(cached) << "found under the asked " << w << " x " << h;
        // The entry is looked up by the asked size, but the picture in it has the size really
        // made, which is that of the texture.
        EXPECT_EQ(cached->width, texture->Width());
        EXPECT_EQ(cached->height, texture->Height());
        if (texture->Width() != w || texture->Height() != h) ++shortOnes;
        // Leaves once the highest density has been tried, so the loop ends even if the next step
        // would be brought back to that same value.
        if (density >= VectorArt::MAX_DENSITY) break;
    }
    // Without at least one shortened picture the loop would pass without having tried the case
    // this test is for.
    EXPECT_GT(shortOnes, 0) << "no density made the drawing smaller than asked";
}

TEST_F(PictureCacheTest, AChangedDrawingGetsANewEntryAndTheOldOneStays) {
    ASSERT_TRUE(Draw(DISC, 100));
    std::string changed = DISC;
    // The new colour is as long as the old one, so the drawing's size and the length of its text
    // stay the same; only the content can change the key.
    changed.replace(changed.find("#d04080"), 7, "#20a040");
    ASSERT_TRUE(Draw(changed, 100));
    PictureCache::Flush();
    fs::path before = PictureCache::EntryPath(PictureCache::ContentKey(DISC), 40, 20);
    fs::path after = PictureCache::EntryPath(PictureCache::ContentKey(changed), 40, 20);
    EXPECT_NE(before, after);
    EXPECT_TRUE(fs::is_regular_file(before));
    EXPECT_TRUE(fs::is_regular_file(after));
}

struct BrokenEntry {
    // Becomes the end of the test's name, so GoogleTest needs it unique and made of letters,
    // digits and underscores only.
    const char* name;
    // Gets the path of a whole entry already on disk and changes or removes that file.
    std::function<void(const fs::path& entry)> spoil;
};

class PictureCacheBrokenEntryTest : public PictureCacheTest,
                                    public ::testing::WithParamInterface<BrokenEntry> {};

// Whatever happened to the entry, the drawing is rasterised afresh and the entry rewritten.
TEST_P(PictureCacheBrokenEntryTest, IsRebuiltAndNeverDrawn) {
    // Density 200 writes the 80 x 40 entry that is spoiled below.
    ASSERT_TRUE(Draw(DISC, 200));
    PictureCache::Flush();
    uint64_t key = PictureCache::ContentKey(DISC);
    fs::path entry = PictureCache::EntryPath(key, 80, 40);
    ASSERT_TRUE(fs::is_regular_file(entry));
    GetParam().spoil(entry);
    // Load is asked directly first: a refusal here shows that the texture drawn next cannot have
    // come from the spoiled file.
    EXPECT_FALSE(PictureCache::Load(key, 80, 40));

    VectorArt art(Renderer(), "art", DISC, Vector2(40, 20));
    const Texture* texture = art.TextureFor(200);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 80);
    PictureCache::Flush();
    std::optional<RgbaImage> rebuilt = PictureCache::Load(key, 80, 40);
    ASSERT_TRUE(rebuilt) << "the entry was written again";
    EXPECT_EQ(MaxDifference(*rebuilt, *SvgRaster::Rasterize(DISC, 80, 40, "disc")), 0);
}

// A whole entry, but of an 8 x 8 picture.
std::string OtherSizeEntry() {
    // The bytes are those of an undamaged entry, so only the size can give it away once it lies
    // under the 80 x 40 name.
    PictureCache::Store(1, RgbaImage(8, 8));
    PictureCache::Flush();
    return ReadBytes(PictureCache::EntryPath(1, 8, 8));
}

// A whole entry of the same 80 x 40 size, made for another drawing.
std::string AnotherDrawingsEntry() {
    // Neither damage nor size gives this one away, so the entry must be recognised as belonging to
    // another key.
    RgbaImage other(80, 40);
    std::fill(other.pixels.begin(), other.pixels.end(), uint8_t{200});
    PictureCache::Store(2, other);
    PictureCache::Flush();
    return ReadBytes(PictureCache::EntryPath(2, 80, 40));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PictureCacheBrokenEntryTest,
    ::testing::Values(BrokenEntry{"Missing", [](const fs::path& e) { fs::remove(e); }},
                      BrokenEntry{"Garbage",
                                  [](const fs::path& e) {
                                      // Opening a stream for output empties the file, so these
                                      // nine bytes are all that is left.
                                      std::ofstream(e, std::ios::binary) << "not a png";
                                  }},
                      BrokenEntry{"Truncated",
                                  [](const fs::path& e) {
                                      // The bytes are read before the stream below is opened,
                                      // since opening it empties the file.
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
                                      // The stream is opened and closed at once, which leaves a
                                      // file of length zero.
                                      std::ofstream(e, std::ios::binary | std::ios::trunc);
                                  }},
                      // Two entries of one size swapped, or one copied over the other.
                      BrokenEntry{"AnotherDrawingsOfTheSameSize",
                                  [](const fs::path& e) {
                                      std::string other = AnotherDrawingsEntry();
                                      std::ofstream(e, std::ios::binary | std::ios::trunc) << other;
                                  }}),
    [](const ::testing::TestParamInfo<BrokenEntry>& info) { return info.param.name; });

// Fills the picture from a simple number sequence; unsigned overflow wraps, so one seed gives the
// same bytes each time. Noise hardly compresses, which keeps an entry near its raw size whatever
// way it is stored.
RgbaImage Noise(int width, int height, unsigned seed) {
    RgbaImage image(width, height);
    for (uint8_t& byte : image.pixels) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(seed >> 16);
    }
    return image;
}

// Adds up only the files ending in .pixels directly in the folder; anything else there does not
// count towards the total.
int64_t EntryBytes(const fs::path& folder) {
    int64_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".pixels") total += static_cast<int64_t>(entry.file_size());
    return total;
}

// Past its limit the cache lets the least recently used entries go; the one just read stays.
TEST_F(PictureCacheTest, TheCacheIsBoundedAndTheLeastRecentlyUsedGoFirst) {
    // 200 << 10 is 204800 bytes, and 64 x 64 pixels of four bytes are 16384, so about twelve fit.
    // The forty stored below come to over three times the limit, so entries have to go.
    constexpr int64_t LIMIT = 200 << 10;  // about a dozen 64 x 64 entries of noise
    PictureCache::SetLimit(LIMIT);
    for (uint64_t key = 1; key <= 40; ++key) {
        PictureCache::Store(key, Noise(64, 64, static_cast<unsigned>(key)));
        PictureCache::Flush();
        // Reading the first entry after each store keeps it recently used, which leaves entry 2 as
        // the oldest and the first to go.
        ASSERT_TRUE(PictureCache::Load(1, 64, 64)) << "the first is in use all along: " << key;
    }
    // The limit belongs to the process and TearDown does not reset it, so it is put back here for
    // the tests that follow.
    PictureCache::SetLimit(PictureCache::DEFAULT_LIMIT_BYTES);
    EXPECT_LE(EntryBytes(PictureCache::Folder()), LIMIT);
    EXPECT_FALSE(PictureCache::Load(2, 64, 64)) << "the least recently used went";
    EXPECT_TRUE(PictureCache::Load(40, 64, 64)) << "the newest stays";
    struct stat info {};
    ASSERT_EQ(::stat(PictureCache::Folder().c_str(), &info), 0);
    // The mask drops the file type bits; what remains must give the owner full access and nobody
    // else any.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A cache folder reached through a link is neither read nor written: it could be anywhere.
TEST_F(PictureCacheTest, ACacheFolderThatIsALinkIsNeitherReadNorWritten) {
    const fs::path real = _dir.Path() / "elsewhere";
    PictureCache::SetFolder(real);
    PictureCache::Store(5, Noise(16, 16, 5));
    PictureCache::Flush();
    // Shows that the entry can be read by its real path, so the miss through the link below is due
    // to the link.
    ASSERT_TRUE(PictureCache::Load(5, 16, 16));
    fs::create_symlink(real, _dir.Path() / "linked");
    PictureCache::SetFolder(_dir.Path() / "linked");
    EXPECT_FALSE(PictureCache::Load(5, 16, 16));
    PictureCache::Store(6, Noise(16, 16, 6));
    PictureCache::Flush();
    // EntryPath answers with a path under the link, so only its file name is taken and looked for
    // in the real folder.
    EXPECT_FALSE(fs::exists(real / PictureCache::EntryPath(6, 16, 16).filename()));
}

// A file where the folder should be, or a folder where an entry should be, is set aside once;
// the next start finds nothing to say.
TEST_F(PictureCacheTest, WhatIsInTheWayIsSetAsideOnceAndNotReportedAgain) {
    LogCapture log;
    const fs::path folder = _dir.Path() / "cache";
    // This needs the path to be free: SetUp has only named the folder and nothing has been stored
    // in it yet.
    std::ofstream(folder) << "a file";
    // Setting the same folder again makes the cache look at what is there; the file is renamed and
    // one line is logged.
    PictureCache::SetFolder(folder);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(_dir.Path() / "cache.not-a-folder"));
    PictureCache::Store(5, Noise(16, 16, 5));
    PictureCache::Flush();
    EXPECT_TRUE(PictureCache::Load(5, 16, 16)) << "the cache starts afresh";

    // Makes a folder under the very name that the entry for key 7 needs as a file.
    fs::create_directories(PictureCache::EntryPath(7, 16, 16));
    log.Clear();
    PictureCache::SetFolder(folder);
    EXPECT_EQ(log.Lines().size(), 1u);
    PictureCache::Store(7, Noise(16, 16, 7));
    PictureCache::Flush();
    EXPECT_TRUE(PictureCache::Load(7, 16, 16));
    log.Clear();
    PictureCache::SetFolder(folder);
    // GoogleTest evaluates the streamed message only when the check fails, so Lines()[0] is not
    // reached while the list is empty.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
}

TEST(PictureCacheFolderTest, TheUsersCacheFolderFollowsXdgElseHome) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // The values are copied because setenv may invalidate what getenv returned. The pointers are
    // used afterwards only to tell whether a variable was set.
    const std::string savedCache = cache ? cache : "";
    const std::string savedHome = home ? home : "";
    ::setenv("XDG_CACHE_HOME", "/x/cache", 1);
    ::setenv("HOME", "/h", 1);
    EXPECT_EQ(PictureCache::UserCacheFolder(), fs::path("/x/cache/velvetbloom"));
    ::unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(PictureCache::UserCacheFolder(), fs::path("/h/.cache/velvetbloom"));
    ::unsetenv("HOME");
    // With neither variable set the answer is an empty path, the same value that turns the cache
    // off in SetFolder.
    EXPECT_EQ(PictureCache::UserCacheFolder(), fs::path());
    // Both variables are unset by now, so one that was missing at the start stays missing and only
    // the others are restored.
    if (cache) ::setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
    if (home) ::setenv("HOME", savedHome.c_str(), 1);
}

// Pictures made when the game was built sit in a folder of their own, read after the player's.
class ShippedPicturesTest : public PictureCacheTest {
protected:
    void SetUp() override {
        PictureCacheTest::SetUp();
        PictureCache::SetShippedFolder(_dir.Path() / "shipped");
    }
    void TearDown() override {
        // The shipped folder is process-wide too; left set, it would answer lookups in later
        // tests.
        PictureCache::SetShippedFolder({});
        PictureCacheTest::TearDown();
    }

    // Puts an entry into the shipped folder, as the build does.
    void Ship(uint64_t key, const RgbaImage& image) {
        // Borrows the ordinary Store by making the shipped folder the player's for a moment. Flush
        // has to come before the switch back, so that the entry is written while that folder is
        // set.
        PictureCache::SetFolder(PictureCache::ShippedFolder());
        PictureCache::Store(key, image);
        PictureCache::Flush();
        PictureCache::SetFolder(_dir.Path() / "cache");
    }

    // One value in every byte is nothing the rasteriser would make of DISC, so the loaded bytes
    // tell which source they came from.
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

    // The shipped picture satisfies this draw, so nothing is rasterised and no entry may appear in
    // the player's folder.
    ASSERT_TRUE(Draw(DISC, 200));
    PictureCache::Flush();
    EXPECT_FALSE(fs::exists(PictureCache::EntryPath(_key, 80, 40)));
}

TEST_F(ShippedPicturesTest, TheRebuiltPictureOfADamagedShippedEntryGoesToThePlayersFolder) {
    Ship(_key, Filled(80, 40, 7));
    const fs::path shipped = PictureCache::ShippedEntryPath(_key, 80, 40);
    // The twenty bytes are kept, so that the file can be compared with them after the redraw.
    const std::string bytes = ReadBytes(shipped).substr(0, 20);  // torn
    std::ofstream(shipped, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(PictureCache::Load(_key, 80, 40));

    ASSERT_TRUE(Draw(DISC, 200));
    PictureCache::Flush();
    EXPECT_EQ(ReadBytes(shipped), bytes) << "the shipped folder is never written";
    // The torn shipped entry is still there, so this load succeeds only through the new one in the
    // player's folder.
    std::optional<RgbaImage> rebuilt = PictureCache::Load(_key, 80, 40);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(MaxDifference(*rebuilt, *SvgRaster::Rasterize(DISC, 80, 40, "disc")), 0);
    EXPECT_TRUE(fs::is_regular_file(PictureCache::EntryPath(_key, 80, 40)));
}

TEST_F(ShippedPicturesTest, ThePlayersEntryWins) {
    Ship(_key, Filled(80, 40, 7));
    // Both folders now hold a whole entry of the same key and size, differing only in value:
    // reading 9 and not 7 shows which folder is asked first.
    PictureCache::Store(_key, Filled(80, 40, 9));
    PictureCache::Flush();
    std::optional<RgbaImage> loaded = PictureCache::Load(_key, 80, 40);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(MaxDifference(*loaded, Filled(80, 40, 9)), 0);
}

}  // namespace vb
