/*
 * Checks the picture comparison on a small gradient whose pixel values can be worked out by hand.
 * A table of cases changes single channels and checks the counts and the verdict; separate tests
 * cover unequal sizes, the box and the drawn difference. Each test alters a copy of the gradient,
 * so only the named pixels can differ.
 */
#include "tests/support/PictureDiff.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/CaseName.h"

namespace vb::test {

namespace {
// A 20 x 10 picture (200 pixels) in a soft gradient, opaque.
RgbaImage Gradient() {
    RgbaImage image(20, 10);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.At(x, y);
            // Red runs from 40 to 135 and green from 90 to 153, which leaves room for the table's
            // changes without wrapping a byte.
            p[0] = static_cast<uint8_t>(40 + x * 5);
            p[1] = static_cast<uint8_t>(90 + y * 7);
            p[2] = 200;
            p[3] = 255;
        }
    }
    return image;
}

// Adds delta to one channel of one pixel. Within a case, each change needs its own pixel and a
// delta other than 0, since the test expects as many touched pixels as changes.
struct Change {
    int x, y, channel, delta;
};

struct DiffCase {
    const char* name;
    std::vector<Change> changes;
    PictureDiff::Tolerance tolerance;
    long differing;
    bool matches;
};

const PictureDiff::Tolerance STRICT{16, 0.0};
const PictureDiff::Tolerance ONE_PERCENT{16, 0.01};  // two pixels of 200

class PictureDiffCases : public ::testing::TestWithParam<DiffCase> {};

// The second and third cases pin the limit: a difference of 16 still matches, 17 does not.
const DiffCase CASES[] = {
    {"Identical", {}, STRICT, 0, true},
    {"AShadeWithinTheChannelTolerance", {{3, 4, 0, 16}, {5, 5, 2, -16}}, STRICT, 0, true},
    {"OneShadeOverIt", {{3, 4, 1, 17}}, STRICT, 1, false},
    {"AlphaCountsLikeColour", {{0, 0, 3, -40}}, STRICT, 1, false},
    {"AFewEdgePixelsWithinTheShare", {{0, 0, 0, 60}, {19, 9, 2, -50}}, ONE_PERCENT, 2, true},
    {"MorePixelsThanTheShare",
     {{0, 0, 0, 60}, {1, 0, 0, 60}, {2, 0, 0, 60}},
     ONE_PERCENT,
     3,
     false},
};

TEST_P(PictureDiffCases, CountsThePixelsOverTheToleranceAgainstTheShare) {
    const DiffCase& c = GetParam();
    RgbaImage reference = Gradient();
    RgbaImage actual = reference;
    for (const Change& change : c.changes)
        actual.At(change.x, change.y)[change.channel] += change.delta;
    PictureDiff::Result result = PictureDiff::Compare(reference, actual, c.tolerance);
    EXPECT_TRUE(result.sameSize);
    EXPECT_EQ(result.total, 200);
    EXPECT_EQ(result.differing, c.differing);
    EXPECT_EQ(result.touched, static_cast<long>(c.changes.size()));
    EXPECT_EQ(result.Matches(c.tolerance), c.matches);
}

INSTANTIATE_TEST_SUITE_P(PictureDiff, PictureDiffCases, ::testing::ValuesIn(CASES), CaseNamed{});
}  // namespace

TEST(PictureDiffTest, PicturesOfAnotherSizeNeverMatch) {
    RgbaImage reference = Gradient();
    RgbaImage taller(20, 11);
    // This tolerance would accept any difference in colour, so only the size can cause the
    // mismatch.
    PictureDiff::Result result = PictureDiff::Compare(reference, taller, {255, 1.0});
    EXPECT_FALSE(result.sameSize);
    EXPECT_FALSE(result.Matches({255, 1.0}));
    EXPECT_FALSE(PictureDiff::Picture(reference, taller, {}).has_value());
}

TEST(PictureDiffTest, TheBoxSurroundsEveryPixelOverTheTolerance) {
    RgbaImage reference = Gradient();
    RgbaImage actual = reference;
    // Neither pixel is a corner of the box: left and bottom come from this one, top and right from
    // the next.
    actual.At(4, 7)[0] = 0;
    actual.At(12, 2)[1] = 0;
    actual.At(1, 1)[2] = 195;  // within the tolerance: outside the box
    PictureDiff::Result result = PictureDiff::Compare(reference, actual, {});
    EXPECT_EQ(result.differing, 2);
    EXPECT_EQ(result.left, 4);
    EXPECT_EQ(result.top, 2);
    EXPECT_EQ(result.right, 12);
    EXPECT_EQ(result.bottom, 7);
    // The green value of row 2, 104, which was set to 0; the red change is only 60.
    EXPECT_EQ(result.worst, 90 + 2 * 7);
}

// The difference picture shows where: red over the tolerance, blue within it, grey elsewhere.
TEST(PictureDiffTest, TheDifferencePictureMarksEachKindOfPixel) {
    RgbaImage reference = Gradient();
    RgbaImage actual = reference;
    // Red falls from 50 to 0, well over the default tolerance of 8, while the next change of 3
    // stays within it.
    actual.At(2, 3)[0] = 0;
    actual.At(6, 3)[1] += 3;
    std::optional<RgbaImage> picture = PictureDiff::Picture(reference, actual, {});
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, 20);
    ASSERT_EQ(picture->height, 10);
    const uint8_t* over = picture->At(2, 3);
    EXPECT_GT(over[0], 128);
    EXPECT_EQ(over[1], 0);
    EXPECT_EQ(over[2], 0);
    const uint8_t* within = picture->At(6, 3);
    EXPECT_EQ(within[0], 0);
    EXPECT_GE(within[2], 128);
    const uint8_t* same = picture->At(10, 5);
    EXPECT_EQ(same[0], same[1]);
    EXPECT_EQ(same[1], same[2]);
    // Here the channels 90, 125 and 200 add up to 415, which gives a grey of 98.
    EXPECT_LT(same[0], 128);
    EXPECT_EQ(same[3], 255);
}

}  // namespace vb::test
