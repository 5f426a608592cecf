/*
 * Checks how a large drawing is cut into tiles that are made, drawn, aged and cached one by one.
 * PiecesFor takes a density and the seen part, as fractions of the drawing, and returns the
 * textures to draw, each with its source pixels and the part it fills. Prefetch and Upload do the
 * same work ahead of a draw, and EndScreenPass releases what has gone unused. The tests follow
 * this through counts of live textures and rasterisations, which are shared by all arts and so
 * compared by difference.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/render/PictureSet.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/VectorArt.h"
#include "tests/engine/render/RenderTestFixture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb {

namespace {
// 12 x 8 units; at 100 pixels a unit a 1200 x 800 picture: tiles of three columns (510, 510
// and 180 pixels) and two rows (510, 290). The last column is left clear.
const std::string WIDE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="800">)"
                         R"(<rect width="1000" height="800" fill="#40a0e0"/>)"
                         R"(<circle cx="500" cy="400" r="200" fill="#e86a92"/></svg>)";
// Already a density step, so rounding does not change the 1200 x 800 size. The parts below are
// fractions of it: 0.3 is 360 pixels across, inside the first 510; 0.9 is 1080, past the second
// column's end at 1020; 0.5 is 600, which reaches into the second column.
constexpr float DENSITY = 100;
constexpr ArtRect TOP_LEFT{0, 0, 0.3f, 0.3f};   // tile (0, 0) only
constexpr ArtRect CLEAR_COLUMN{0.9f, 0, 1, 1};  // tiles (2, 0) and (2, 1)
constexpr ArtRect LEFT_HALF{0, 0, 0.5f, 1};     // tiles (0..1, 0..1)
}  // namespace

class VectorArtTilesTest : public RenderTest {
protected:
    // Runs after a failed assertion too. A folder left set would let later tests read stored
    // pixels where they count rasterisations.
    void TearDown() override {
        PictureCache::Flush();
        PictureCache::SetFolder({});
        RenderTest::TearDown();
    }
};

TEST_F(VectorArtTilesTest, ALargeDrawingIsTiledAndASmallOneIsNot) {
    VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
    EXPECT_TRUE(art.IsTiledAt(DENSITY));
    EXPECT_FALSE(art.IsTiledAt(50)) << "600 x 400 is one texture";
    // A picture held as one texture is not cut to the seen part: TOP_LEFT is asked for, and the
    // one piece still spans the whole drawing.
    std::vector<ArtPiece> small = art.PiecesFor(50, TOP_LEFT);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].part, ArtRect::Whole());
    EXPECT_EQ(small[0].texture->Width(), 600);
}

// Interface images and particles draw a picture whole: asked without a part, a large drawing
// is one texture, and a sprite drawing it then uses that texture rather than tiles of its own.
TEST_F(VectorArtTilesTest, AskedWithoutAPartALargeDrawingIsOneTexture) {
    VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
    // Without a part the size is that of one plain texture, four bytes a pixel and no gutters:
    // 3,840,000 bytes.
    EXPECT_EQ(art.BytesAt(DENSITY), int64_t{4} * 1200 * 800);
    art.Prefetch(DENSITY);
    ASSERT_TRUE(art.Upload(true));
    EXPECT_TRUE(art.IsReady(DENSITY));
    const int before = VectorArt::LiveTextures();
    // By its size the drawing would be tiled at this density, but the whole texture already held
    // at it comes first.
    std::vector<ArtPiece> pieces = art.PiecesFor(DENSITY, TOP_LEFT);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].part, ArtRect::Whole());
    EXPECT_EQ(pieces[0].texture->Width(), 1200);
    EXPECT_EQ(VectorArt::LiveTextures(), before) << "no tile is made next to it";
}

TEST_F(VectorArtTilesTest, OnlyTheSeenTilesAreMadeAndAClearTileGetsNoTexture) {
    VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
    const int before = VectorArt::LiveTextures();
    const int64_t made = RasterWorker::Rasterisations();
    std::vector<ArtPiece> pieces = art.PiecesFor(DENSITY, TOP_LEFT);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].texture->Width(), 512) << "510 pixels and a gutter on each side";
    // Only the inner 510 x 510 pixels are drawn. The part ends at 510 / 1200 = 0.425, where the
    // next column begins, so neighbouring pieces meet without overlapping.
    EXPECT_EQ(pieces[0].source, (PixelRect{1, 1, 510, 510}));
    EXPECT_FLOAT_EQ(pieces[0].part.right, 510.0f / 1200);
    EXPECT_EQ(VectorArt::LiveTextures() - before, 1);
    EXPECT_EQ(art.Density(), DENSITY);

    EXPECT_TRUE(art.PiecesFor(DENSITY, CLEAR_COLUMN).empty()) << "clear tiles draw nothing";
    EXPECT_EQ(VectorArt::LiveTextures() - before, 1);
    // One tile for the corner and two for the clear column: a tile has to be rasterised before it
    // is known to be clear. That result is remembered in place of a texture, so IsReady counts
    // such a tile as done.
    EXPECT_EQ(RasterWorker::Rasterisations() - made, 3);
    EXPECT_TRUE(art.IsReady(DENSITY, CLEAR_COLUMN)) << "known to be clear";
    // The other three tiles of the first two columns have not been asked for.
    EXPECT_FALSE(art.IsReady(DENSITY, ArtRect::Whole()));
}

TEST_F(VectorArtTilesTest, TheSeenTilesAreWaitedForInRowOrderInAnExactRun) {
    VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
    std::vector<ArtPiece> pieces = art.PiecesFor(DENSITY, ArtRect::Whole());
    ASSERT_EQ(pieces.size(), 4u) << "every tile of a first draw, the clear column left out";
    // Both tiles of the top row come first, then both of the bottom row. The edges are pixel edges
    // over the picture size; the last one is 1020 / 1200 = 0.85 because the clear third column has
    // no piece.
    const ArtRect expected[] = {{0, 0, 510.0f / 1200, 510.0f / 800},
                                {510.0f / 1200, 0, 1020.0f / 1200, 510.0f / 800},
                                {0, 510.0f / 800, 510.0f / 1200, 1},
                                {510.0f / 1200, 510.0f / 800, 1020.0f / 1200, 1}};
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].part, expected[i]) << i;
    EXPECT_EQ(pieces[2].source, (PixelRect{1, 1, 510, 290})) << "a last row is partial";
}

TEST_F(VectorArtTilesTest, AChangedViewAsksOnlyTheNewlySeenTiles) {
    VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
    const int64_t made = RasterWorker::Rasterisations();
    art.Prefetch(DENSITY, TOP_LEFT);
    // Prefetched is not yet ready: a tile counts once Upload has put it on the GPU, even if a
    // worker has already finished its pixels.
    EXPECT_FALSE(art.IsReady(DENSITY, TOP_LEFT));
    ASSERT_TRUE(art.Upload(true));
    EXPECT_TRUE(art.IsReady(DENSITY, TOP_LEFT));
    EXPECT_FALSE(art.IsReady(DENSITY, LEFT_HALF));
    // Tiles count with their gutters, and the one already made counts too: 512 x 512 twice for the
    // top row and 512 x 292 twice for the 290 pixel row, 3,293,184 bytes in all.
    EXPECT_EQ(art.BytesAt(DENSITY, LEFT_HALF), int64_t{4} * (512 * 512 * 2 + 512 * 292 * 2));
    art.Prefetch(DENSITY, LEFT_HALF);
    ASSERT_TRUE(art.Upload(true));
    EXPECT_TRUE(art.IsReady(DENSITY, LEFT_HALF));
    EXPECT_EQ(RasterWorker::Rasterisations() - made, 4) << "the first tile is not made again";
    EXPECT_EQ(art.PiecesFor(DENSITY, LEFT_HALF).size(), 4u);
    EXPECT_EQ(RasterWorker::Rasterisations() - made, 4);
}

TEST_F(VectorArtTilesTest, ATileNotDrawnForTheIdlePassesGoesAndTheOthersStay) {
    VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
    const int before = VectorArt::LiveTextures();
    ASSERT_EQ(art.PiecesFor(DENSITY, LEFT_HALF).size(), 4u);
    // Tiles age one by one: each pass renews tile (0, 0) alone, so the other three pass the limit
    // of 2 although the same art is drawn every time.
    for (int pass = 0; pass < 4; ++pass) {
        ASSERT_EQ(art.PiecesFor(DENSITY, TOP_LEFT).size(), 1u);
        VectorArt::EndScreenPass(2);
    }
    EXPECT_EQ(VectorArt::LiveTextures() - before, 1);
    EXPECT_EQ(art.Density(), DENSITY);
    for (int pass = 0; pass < 4; ++pass) VectorArt::EndScreenPass(2);
    EXPECT_EQ(VectorArt::LiveTextures() - before, 0);
    EXPECT_EQ(art.Density(), 0);
}

TEST_F(VectorArtTilesTest, TilesAskedForAgainWhileNoScreenPassDrawsThemStay) {
    VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
    const int before = VectorArt::LiveTextures();
    ASSERT_EQ(art.PiecesFor(DENSITY, LEFT_HALF).size(), 4u);
    for (int pass = 0; pass < 4; ++pass) {
        // Asking ahead renews only the tiles under the given part, without a draw; the other three
        // go.
        art.Prefetch(DENSITY, TOP_LEFT);
        VectorArt::EndScreenPass(2);
    }
    EXPECT_EQ(VectorArt::LiveTextures() - before, 1) << "only the tile asked for again";
    EXPECT_TRUE(art.IsReady(DENSITY, TOP_LEFT));
}

TEST_F(VectorArtTilesTest, ADenserGridThatCoversTheSeenPartIsUsedRatherThanASofterOne) {
    VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
    ASSERT_FALSE(art.PiecesFor(141, TOP_LEFT).empty());
    const int64_t made = RasterWorker::Rasterisations();
    // The art holds no tiles at 100, but the 141.42 grid does cover this part: 0.2 of its 1697
    // pixels is 339, inside the first tile. A density above the one asked for is drawn as it is.
    std::vector<ArtPiece> pieces = art.PiecesFor(DENSITY, {0, 0, 0.2f, 0.2f});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(RasterWorker::Rasterisations(), made);
    EXPECT_NEAR(art.Density(), 141.42f, 0.01f);
}

TEST_F(VectorArtTilesTest, ACorruptTileEntryIsMadeAgainAndTheOthersAreRead) {
    TempDir folder;
    PictureCache::SetFolder(folder.Path());
    {
        VectorArt first(Renderer(), "wide", WIDE, Vector2(1200, 800));
        ASSERT_EQ(first.PiecesFor(DENSITY, LEFT_HALF).size(), 4u);
        // The entries have to be in the folder before one of them is overwritten below.
        PictureCache::Flush();
    }
    // The key is built from the drawing, the size of the whole picture and the tile's index, so
    // the same tile at another density has another entry. This one is a full 512 x 512 tile of the
    // top row.
    const uint64_t tile = TileGrid::TileKey(PictureCache::ContentKey(WIDE), 1200, 800, 1);
    const auto entry = PictureCache::EntryPath(tile, 512, 512);
    ASSERT_TRUE(std::filesystem::exists(entry));
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << "VBP1 torn";

    // A new art holds no textures, so all four tiles go through the cache: three are read, and the
    // torn one is rasterised and stored again.
    VectorArt again(Renderer(), "wide", WIDE, Vector2(1200, 800));
    const int64_t made = RasterWorker::Rasterisations();
    std::vector<ArtPiece> pieces = again.PiecesFor(DENSITY, LEFT_HALF);
    EXPECT_EQ(RasterWorker::Rasterisations() - made, 1) << "only the torn tile is rasterised";
    ASSERT_EQ(pieces.size(), 4u);
    PictureCache::Flush();
    std::optional<RgbaImage> rebuilt = PictureCache::Load(tile, 512, 512);
    ASSERT_TRUE(rebuilt) << "stored again whole";
    // Row 100 of a top tile is row 99 of the picture, above the circle, which starts at row 200;
    // so the pixel shows the box's #40a0e0, or 64, 160, 224.
    EXPECT_TRUE(PixelNear(*rebuilt, 100, 100, Color(64 / 255.0f, 160 / 255.0f, 224 / 255.0f, 1)));
}

TEST_F(VectorArtTilesTest, ALoadingSetBringsInOnlyTheTilesOfWhatItShows) {
    auto art = std::make_shared<VectorArt>(Renderer(), "wide", WIDE, Vector2(1200, 800));
    const int before = VectorArt::LiveTextures();
    PictureSet set;
    set.Add(art, DENSITY, TOP_LEFT);
    // 0.45 to 0.5 is pixels 540 to 600, in the second column. The set has to gather the tiles of
    // both parts though the art is the same.
    set.Add(art, DENSITY, ArtRect{0.45f, 0, 0.5f, 0.2f});  // the same drawing seen further right
    set.Start();
    EXPECT_EQ(set.TotalBytes(), int64_t{2} * 512 * 512 * 4) << "tiles (0, 0) and (1, 0)";
    // The cap turns a set that does not finish into a failed assertion rather than an endless
    // loop.
    for (int frame = 0; frame < 10 && !set.IsDone(); ++frame) set.Advance();
    ASSERT_TRUE(set.IsDone());
    EXPECT_TRUE(art->IsReady(DENSITY, ArtRect{0, 0, 0.5f, 0.3f}));
    EXPECT_FALSE(art->IsReady(DENSITY, ArtRect::Whole()));
    EXPECT_EQ(VectorArt::LiveTextures() - before, 2);
}

// A window draws the softer whole picture it has while the tiles are made.
TEST_F(VectorArtTilesTest, AWindowDrawsTheSofterPictureUntilTheTilesAreThere) {
    VectorArt::SetExact(false);
    VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
    std::vector<ArtPiece> soft = art.PiecesFor(50, TOP_LEFT);
    ASSERT_EQ(soft.size(), 1u);
    {
        RasterWorker::Hold hold;  // the tile stays queued
        // The draw can only queue the tile here, so it falls back on the texture it has, stretched
        // over the whole drawing rather than cut to TOP_LEFT.
        std::vector<ArtPiece> meanwhile = art.PiecesFor(DENSITY, TOP_LEFT);
        ASSERT_EQ(meanwhile.size(), 1u);
        EXPECT_EQ(meanwhile[0].texture, soft[0].texture);
        EXPECT_EQ(meanwhile[0].part, ArtRect::Whole());
    }
    // Waits for the tile that the draw under the hold queued; the next PiecesFor then finds it on
    // the GPU.
    ASSERT_TRUE(art.Upload(true));
    std::vector<ArtPiece> sharp = art.PiecesFor(DENSITY, TOP_LEFT);
    VectorArt::SetExact(true);
    ASSERT_EQ(sharp.size(), 1u);
    EXPECT_EQ(sharp[0].texture->Width(), 512);
}

// After a zoom the softer picture of the same drawing only doubles what it holds: it goes a few
// passes after the denser one is drawn whole, not after the idle passes; one still drawn in the
// pass (a second sprite shown small) or asked for what comes next stays.
TEST_F(VectorArtTilesTest, ASofterDensityGoesSoonOnceADenserOneIsDrawnWhole) {
    constexpr float SOFT = 70;  // 848 x 566: one texture
    // Far above the five passes each case runs, so nothing goes for being idle: a soft picture
    // that disappears went by the superseded limit of 2.
    constexpr int64_t IDLE = 100;
    constexpr int64_t SUPERSEDED = 2;
    struct Case {
        const char* name;
        bool drawSoft;
        bool askSoft;
        int live;  // the four tiles, and the whole soft picture when it stays
    };
    const Case cases[] = {{"superseded", false, false, 4},
                          {"still drawn small", true, false, 5},
                          {"asked for next", false, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
        const int before = VectorArt::LiveTextures();
        ASSERT_EQ(art.PiecesFor(SOFT, LEFT_HALF).size(), 1u);
        VectorArt::EndScreenPass(IDLE, SUPERSEDED);
        for (int pass = 0; pass < 4; ++pass) {
            // Asked ahead in the frame's update, before its draw.
            if (c.askSoft) art.Prefetch(SOFT);
            if (c.drawSoft) {
                // One piece means the soft picture itself is drawn, although from the second pass
                // on four denser tiles cover the same part: a picture held at the asked density
                // comes before a denser one.
                ASSERT_EQ(art.PiecesFor(SOFT, LEFT_HALF).size(), 1u);
            }
            ASSERT_EQ(art.PiecesFor(DENSITY, LEFT_HALF).size(), 4u);
            VectorArt::EndScreenPass(IDLE, SUPERSEDED);
        }
        EXPECT_EQ(VectorArt::LiveTextures() - before, c.live);
        // Density reports the denser tiles even in the cases where the soft picture is still held
        // beside them.
        EXPECT_EQ(art.Density(), DENSITY);
    }
}

// A window draws the softer picture while the denser tiles are made: it stays through those
// passes and goes once the tiles are drawn.
TEST_F(VectorArtTilesTest, ASofterPictureDrawnWhileTheDenserTilesAreMadeStaysUntilThen) {
    VectorArt::SetExact(false);
    VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
    const int before = VectorArt::LiveTextures();
    ASSERT_EQ(art.PiecesFor(50, TOP_LEFT).size(), 1u);
    {
        RasterWorker::Hold hold;  // the tile stays queued
        // Four passes are twice the superseded limit, so the soft picture would be gone by the end
        // if asking for the denser tile were enough to supersede it. What counts is that the
        // denser one is drawn.
        for (int pass = 0; pass < 4; ++pass) {
            std::vector<ArtPiece> meanwhile = art.PiecesFor(DENSITY, TOP_LEFT);
            ASSERT_EQ(meanwhile.size(), 1u);
            EXPECT_EQ(meanwhile[0].part, ArtRect::Whole());
            VectorArt::EndScreenPass(100, 2);
        }
    }
    EXPECT_EQ(VectorArt::LiveTextures() - before, 1) << "the soft picture";
    ASSERT_TRUE(art.Upload(true));
    for (int pass = 0; pass < 4; ++pass) {
        ASSERT_EQ(art.PiecesFor(DENSITY, TOP_LEFT).size(), 1u);
        VectorArt::EndScreenPass(100, 2);
    }
    VectorArt::SetExact(true);
    EXPECT_EQ(VectorArt::LiveTextures() - before, 1) << "the tile alone";
    // The live count is 1 both before and after the upload, but of different textures; the density
    // shows that it is now the tile.
    EXPECT_EQ(art.Density(), DENSITY);
}

// A run that waits for denser tiles lets the softer ones go first, unless this pass drew them
// or asked for them for what comes next: the two are never held at once.
TEST_F(VectorArtTilesTest, AnExactRunLetsTheSofterTilesGoBeforeMakingDenserOnes) {
    // 0.3 of 1697 is 509, just inside the first 510 pixel column, so TOP_LEFT is a single tile at
    // this density too.
    constexpr float DENSER = 141;  // 1697 x 1131: tiled
    for (bool askedForNext : {false, true}) {
        SCOPED_TRACE(askedForNext ? "asked for next" : "not drawn in the pass");
        VectorArt art(Renderer(), "wide", WIDE, Vector2(1200, 800));
        const int before = VectorArt::LiveTextures();
        ASSERT_EQ(art.PiecesFor(DENSITY, TOP_LEFT).size(), 1u);
        // Closes the pass that drew the softer tile, so the denser ask below finds it undrawn in
        // the current one. The Prefetch has to come after this line for its claim to belong to the
        // new pass.
        VectorArt::EndScreenPass(100, 2);
        if (askedForNext) art.Prefetch(DENSITY, TOP_LEFT);
        std::vector<ArtPiece> pieces = art.PiecesFor(DENSER, TOP_LEFT);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].texture->Width(), 512);
        // No EndScreenPass runs between the denser ask and this count: the softer tile is let go
        // inside PiecesFor itself, leaving 1 texture, or 2 when it was asked for again.
        EXPECT_EQ(VectorArt::LiveTextures() - before, askedForNext ? 2 : 1);
        EXPECT_FLOAT_EQ(art.Density(), VectorArt::DensityStep(DENSER));
    }
}

}  // namespace vb
