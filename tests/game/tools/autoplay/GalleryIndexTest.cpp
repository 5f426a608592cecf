/*
 * Checks the HTML page built from doll and picture names, using text positions for the order of
 * rows and pictures, and searching for escaped characters to show that names cannot turn into
 * markup.
 */
#include "game/tools/autoplay/GalleryIndex.h"

#include <gtest/gtest.h>

namespace vb::test {

TEST(GalleryIndexTest, ShowsOneRowPerDollWithItsPicturesInOrder) {
    GalleryIndex index;
    index.Add("d0", "d0_01_FaceWash");
    index.Add("d0", "d0_02_FaceCleaner");
    index.Add("d1", "d1_01_FaceWash");
    const std::string html = index.Html();
    const size_t row0 = html.find("<h2>d0</h2>");
    const size_t row1 = html.find("<h2>d1</h2>");
    ASSERT_NE(row0, std::string::npos);
    ASSERT_NE(row1, std::string::npos);
    const size_t first = html.find("src=\"d0_01_FaceWash.png\"");
    const size_t second = html.find("src=\"d0_02_FaceCleaner.png\"");
    const size_t third = html.find("src=\"d1_01_FaceWash.png\"");
    EXPECT_LT(row0, first);
    // Both d0 pictures must come before the d1 heading, which places them in the first row.
    EXPECT_LT(first, second);
    EXPECT_LT(second, row1);
    EXPECT_LT(row1, third);
}

TEST(GalleryIndexTest, NamesStayPlainText) {
    GalleryIndex index;
    // The picture name has a quote as well as angle brackets, because it also ends up inside a
    // quoted attribute.
    index.Add("<b>", "a\"<script>");
    const std::string html = index.Html();
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("a&quot;&lt;script&gt;"), std::string::npos);
    EXPECT_NE(html.find("<h2>&lt;b&gt;</h2>"), std::string::npos);
}

}  // namespace vb::test
