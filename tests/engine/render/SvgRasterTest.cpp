#include "engine/render/SvgRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/CaseName.h"

namespace vb {

namespace {
// Like the game's art: a viewBox away from the origin, curves, a stroke, a gradient, and
// shapes running past the edges of the drawing.
const std::string DRAWING =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="50 20 300 200">)"
    R"(<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="60" y1="0" x2="330")"
    R"( y2="0"><stop offset="0" stop-color="#f0a0c0"/><stop offset="1" stop-color="#8040a0"/>)"
    R"(</linearGradient></defs>)"
    R"svg(<ellipse cx="180" cy="110" rx="150" ry="95" fill="url(#g)"/>)svg"
    R"(<path d="M40 30 C200 60 250 150 360 230" fill="none" stroke="#305080" stroke-width="7"/>)"
    R"(<circle cx="347" cy="25" r="12" fill="#e0c040"/></svg>)";
constexpr int WHOLE_W = 1100;
constexpr int WHOLE_H = 733;

// Colours weighed by their alpha: a clear pixel's colour is never seen.
int Premultiplied(const uint8_t* pixel, int channel) {
    return channel == 3 ? pixel[3] : pixel[channel] * pixel[3] / 255;
}
}  // namespace

struct PartCase {
    const char* name;
    PixelRect part;
};

class SvgRasterPartTest : public ::testing::TestWithParam<PartCase> {};

// A tile made alone shows the same pixels as that rectangle of the whole picture; past the
// drawing's edge it repeats the edge, as sampling the whole picture would. A curve is
// flattened a hair differently away from the origin, so a few edge pixels may differ a little.
TEST_P(SvgRasterPartTest, MatchesTheSameRectangleOfTheWholePicture) {
    std::string error;
    std::optional<RgbaImage> whole = SvgRaster::TryRasterize(DRAWING, WHOLE_W, WHOLE_H, error);
    ASSERT_TRUE(whole) << error;
    ASSERT_EQ(whole->width, WHOLE_W);
    const PixelRect part = GetParam().part;
    std::optional<RgbaImage> tile =
        SvgRaster::TryRasterizePart(DRAWING, WHOLE_W, WHOLE_H, part, error);
    ASSERT_TRUE(tile) << error;
    ASSERT_EQ(tile->width, part.w);
    ASSERT_EQ(tile->height, part.h);
    int worst = 0;
    int64_t differing = 0;
    for (int y = 0; y < part.h; ++y)
        for (int x = 0; x < part.w; ++x) {
            const uint8_t* got = tile->At(x, y);
            const uint8_t* want = whole->At(std::clamp(part.x + x, 0, WHOLE_W - 1),
                                            std::clamp(part.y + y, 0, WHOLE_H - 1));
            int most = 0;
            for (int c = 0; c < 4; ++c)
                most = std::max(most, std::abs(Premultiplied(got, c) - Premultiplied(want, c)));
            worst = std::max(worst, most);
            differing += most > 4 ? 1 : 0;
        }
    EXPECT_LE(worst, 32) << "largest channel difference";
    EXPECT_LE(differing, int64_t{part.w} * part.h / 500) << "pixels off by more than 4";
}

INSTANTIATE_TEST_SUITE_P(Tiles, SvgRasterPartTest,
                         ::testing::Values(PartCase{"TopLeftWithGutter", {-1, -1, 512, 512}},
                                           PartCase{"Inside", {509, 509 - 300, 512, 300}},
                                           PartCase{"RightEdgeLastPartial", {1019, -1, 82, 512}},
                                           PartCase{"BottomRightLastPartial", {1019, 509, 82, 225}},
                                           PartCase{"BottomEdge", {509, 509, 512, 225}},
                                           PartCase{"OnePixel", {700, 400, 1, 1}}),
                         test::CaseNamed());

TEST(SvgRasterPartTest, ADrawingWithoutASizeGivesNoTile) {
    std::string error;
    EXPECT_FALSE(SvgRaster::TryRasterizePart(R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)",
                                             100, 100, PixelRect{0, 0, 10, 10}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace vb
