#include "engine/render/PictureMemoryStore.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/PictureCache.h"
#include "engine/render/SvgRaster.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace vb {

namespace {
std::string Bytes(size_t count, char fill) {
    return std::string(count, fill);
}
}  // namespace

// The bound holds whatever order entries come and go in: past it, the least recently used
// (read or written) go first, and what is kept is whole.
TEST(PictureMemoryStoreTest, PastTheBoundTheLeastRecentlyUsedGoFirst) {
    PictureMemoryStore store(100);
    store.Put("a", Bytes(40, 'a'));
    store.Put("b", Bytes(40, 'b'));
    ASSERT_TRUE(store.Get("a"));  // "b" is now the least recently used
    store.Put("c", Bytes(40, 'c'));
    EXPECT_TRUE(store.Has("a"));
    EXPECT_FALSE(store.Has("b"));
    EXPECT_TRUE(store.Has("c"));
    EXPECT_EQ(store.Bytes(), 80);
    ASSERT_TRUE(store.Get("c"));
    EXPECT_EQ(*store.Get("c"), Bytes(40, 'c'));
    // Several go at once for one large entry; the one just written stays.
    store.Put("d", Bytes(90, 'd'));
    EXPECT_FALSE(store.Has("a"));
    EXPECT_FALSE(store.Has("c"));
    EXPECT_TRUE(store.Has("d"));
    EXPECT_EQ(store.Bytes(), 90);
}

TEST(PictureMemoryStoreTest, ReplacingCountsOnlyTheNewBytesAndTooLargeIsNotKept) {
    PictureMemoryStore store(100);
    store.Put("a", Bytes(60, 'a'));
    store.Put("a", Bytes(30, 'x'));
    EXPECT_EQ(store.Bytes(), 30);
    EXPECT_EQ(*store.Get("a"), Bytes(30, 'x'));
    // Larger than the whole bound: not kept, and what it replaced is gone (it is stale).
    store.Put("a", Bytes(101, 'y'));
    EXPECT_FALSE(store.Has("a"));
    EXPECT_EQ(store.Bytes(), 0);
    EXPECT_EQ(store.Get("a"), nullptr);
}

TEST(PictureMemoryStoreTest, ALowerBoundLetsTheOldestGoAtOnce) {
    PictureMemoryStore store(100);
    for (char name : std::string("abcde")) store.Put(std::string(1, name), Bytes(20, name));
    EXPECT_EQ(store.Bytes(), 100);
    store.SetLimit(50);
    EXPECT_EQ(store.Bytes(), 40);
    EXPECT_FALSE(store.Has("c"));
    EXPECT_TRUE(store.Has("d"));
    EXPECT_TRUE(store.Has("e"));
}

// The picture cache kept in memory (as a browser page keeps it): pictures come back exactly
// as stored, and the cache never holds more than its bound however many pictures pass through.
class PictureCacheInMemoryTest : public RenderTest {
protected:
    void TearDown() override {
        PictureCache::Flush();
        PictureCache::SetFolder({});
        RenderTest::TearDown();
    }
};

TEST_F(PictureCacheInMemoryTest, PicturesComeBackAndTheBytesStayUnderTheBound) {
    constexpr int64_t LIMIT = 64 << 10;
    PictureCache::KeepInMemory(LIMIT);
    EXPECT_TRUE(PictureCache::Folder().empty()) << "no folder is used";
    std::vector<uint64_t> keys;
    for (int i = 0; i < 24; ++i) {
        // Noise-like colours deflate poorly: each entry is a fair share of the bound.
        std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)";
        for (int c = 0; c < 24; ++c)
            svg += "<circle cx=\"" + std::to_string((c * 37 + i * 11) % 64) + "\" cy=\"" +
                   std::to_string((c * 53 + i * 7) % 64) + "\" r=\"" + std::to_string(3 + c % 9) +
                   "\" fill=\"#" + std::to_string(100000 + (c * 7919 + i * 104729) % 899999) +
                   "\" fill-opacity=\"0.6\"/>";
        svg += "</svg>";
        std::optional<RgbaImage> image = SvgRaster::Rasterize(svg, 96, 96, "noise");
        ASSERT_TRUE(image);
        const uint64_t key = PictureCache::ContentKey(svg);
        PictureCache::Store(key, *image);
        PictureCache::Flush();
        EXPECT_LE(PictureCache::MemoryBytes(), LIMIT) << "after picture " << i;
        std::optional<RgbaImage> back = PictureCache::Load(key, 96, 96);
        ASSERT_TRUE(back) << "the picture just stored is kept";
        EXPECT_EQ(back->pixels, image->pixels);
        keys.push_back(key);
    }
    EXPECT_FALSE(PictureCache::Load(keys.front(), 96, 96)) << "the oldest went";
    EXPECT_GT(PictureCache::MemoryBytes(), LIMIT / 2);
}

}  // namespace vb
