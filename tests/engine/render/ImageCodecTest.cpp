/*
 * Sends generated pictures through the JPEG and PNG codecs and compares what comes back. JPEG
 * loses detail, so its tests bound the error and the size; PNG must return the same bytes, alpha
 * included. Bad input is expected to give an empty result and one log line per call. The last test
 * hands a file to the external djpeg tool, so that the encoder is not judged by its own decoder
 * alone.
 */
#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/TempDir.h"

namespace vb {

namespace {
// Smooth colour ramps with a soft blob: the kind of picture a photo of the doll is.
RgbaImage Gradient(int w, int h) {
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance from the centre as a share of the side, from -0.5 to just under 0.5, so the
            // picture looks alike at any size.
            float dx = (x - w * 0.5f) / w;
            float dy = (y - h * 0.5f) / h;
            // Red grows to the right and green downwards. Blue is 1 at the centre, falls to about
            // 0.6 at the blob's rim, where the squared distance is 0.05, and is 0.5 outside it.
            image.Set(x, y,
                      Color(static_cast<float>(x) / w, static_cast<float>(y) / h,
                            0.5f + 0.5f * (dx * dx + dy * dy < 0.05f ? 1.0f : 0.0f) *
                                       (1 - 16 * (dx * dx + dy * dy)),
                            1));
        }
    }
    return image;
}
}  // namespace

TEST(ImageCodecTest, JpegRoundTripAtQuality75StaysCloseToTheSource) {
    RgbaImage source = Gradient(96, 64);
    auto jpeg = ImageCodec::EncodeJpeg(source, 75);
    ASSERT_GT(jpeg.size(), 100u);
    EXPECT_LT(jpeg.size(), source.pixels.size() / 4);  // it did compress

    // Reads the header with the library itself, because the codec's decoded image does not tell
    // how the colour was stored.
    tjhandle tj = tjInitDecompress();
    int w = 0, h = 0, subsampling = -1, colorspace = -1;
    ASSERT_EQ(tjDecompressHeader3(tj, jpeg.data(), jpeg.size(), &w, &h, &subsampling, &colorspace),
              0);
    tjDestroy(tj);
    // 4:2:0 keeps colour at half the resolution in both directions, which suits smooth pictures
    // and saves space.
    EXPECT_EQ(subsampling, TJSAMP_420);

    auto decoded = ImageCodec::DecodeJpeg(jpeg);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 96);
    ASSERT_EQ(decoded->height, 64);
    long total = 0;
    int worst = 0;
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        // The bytes widen to int before the subtraction, so a negative difference does not wrap
        // round.
        int d = std::abs(source.pixels[i] - decoded->pixels[i]);
        if (i % 4 == 3) {
            EXPECT_EQ(decoded->pixels[i], 255);  // JPEG has no alpha: opaque
            continue;
        }
        total += d;
        worst = std::max(worst, d);
    }
    // Three of every four bytes are colour: 96 x 64 x 4 = 24576 bytes give 18432 samples. Alpha
    // was skipped above and must not thin out the mean.
    double mean = static_cast<double>(total) / (source.pixels.size() / 4 * 3);
    // The mean catches a shift of the whole picture, the worst value a single broken block or
    // edge.
    EXPECT_LT(mean, 3.0);
    EXPECT_LT(worst, 32);
}

TEST(ImageCodecTest, LowerQualityGivesSmallerFiles) {
    RgbaImage source = Gradient(96, 64);
    EXPECT_LT(ImageCodec::EncodeJpeg(source, 20).size(), ImageCodec::EncodeJpeg(source, 95).size());
}

TEST(ImageCodecTest, PngRoundTripIsExactAlphaIncluded) {
    RgbaImage source(7, 5);  // odd sizes catch row padding mistakes
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            // Each channel gets its own pattern, so swapped channels or rows would show. Alpha
            // peaks at 6 x 40 + 4 = 244, while blue passes 255 and is masked. Pixel (0, 4) pairs
            // green 204 with alpha 4, which a trip through premultiplied colour would spoil.
            uint8_t* p = source.At(x, y);
            p[0] = static_cast<uint8_t>(x * 37);
            p[1] = static_cast<uint8_t>(y * 51);
            p[2] = static_cast<uint8_t>((x * y * 13) & 0xff);
            p[3] = static_cast<uint8_t>(x * 40 + y);
        }
    }
    auto png = ImageCodec::EncodePng(source);
    ASSERT_GT(png.size(), 8u);
    // A PNG file starts with a fixed signature whose second byte is the letter P.
    EXPECT_EQ(png[1], 'P');
    auto decoded = ImageCodec::DecodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    EXPECT_EQ(decoded->pixels, source.pixels);
}

TEST(ImageCodecTest, BadInputLogsOneLineAndGivesNothing) {
    std::vector<std::string> lines;
    Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    std::vector<uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(ImageCodec::DecodeJpeg(junk));
    EXPECT_FALSE(ImageCodec::DecodeJpeg({}));
    EXPECT_FALSE(ImageCodec::DecodePng(junk));
    EXPECT_TRUE(ImageCodec::EncodeJpeg(RgbaImage(), 75).empty());
    RgbaImage wrong(4, 4);
    // A 4 x 4 image needs 64 bytes; with 10 the encoder must refuse instead of reading past the
    // end.
    wrong.pixels.resize(10);
    EXPECT_TRUE(ImageCodec::EncodePng(wrong).empty());
    // The sink holds a reference to the local vector, so it is taken off before the test ends.
    Log::SetSink({});
    // Five bad calls, one line each.
    EXPECT_EQ(lines.size(), 5u);
}

}  // namespace vb

namespace vb {

// The photo format: a 720 x 980 JPEG at quality 75 that libjpeg-turbo's own decoder reads.
TEST(ImageCodecTest, APhotoSizedJpegDecodesWithTheReferenceDecoder) {
    // djpeg is a separate program that may not be installed; without it the test is skipped, not
    // failed.
    if (std::system("command -v djpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "djpeg is missing";
    auto jpeg = ImageCodec::EncodeJpeg(Gradient(720, 980), 75);
    TempDir folder;
    std::string input = (folder.Path() / "photo_check.jpg").string();
    std::string output = (folder.Path() / "photo_check.ppm").string();
    FILE* file = std::fopen(input.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(jpeg.data(), 1, jpeg.size(), file);
    // Closing writes out the buffered bytes, so djpeg, a separate process, finds the complete
    // file.
    std::fclose(file);
    ASSERT_EQ(std::system(("djpeg -pnm -outfile " + output + " " + input).c_str()), 0);
    FILE* ppm = std::fopen(output.c_str(), "rb");
    ASSERT_NE(ppm, nullptr);
    char magic[3] = {};
    int width = 0, height = 0;
    // The width limit of 2 leaves room for the closing zero in the three-byte array. The header
    // alone is enough to learn the size.
    ASSERT_EQ(std::fscanf(ppm, "%2s %d %d", magic, &width, &height), 3);
    std::fclose(ppm);
    // P6 marks a binary colour picture; a greyscale one would start with P5.
    EXPECT_STREQ(magic, "P6");
    EXPECT_EQ(width, 720);
    EXPECT_EQ(height, 980);
}

}  // namespace vb
