/*
 * Runs SvgText's text functions over tables of small SVG snippets and compares each answer with
 * the one written beside it. No drawing is parsed or rendered: the functions take plain text and
 * return a string, a bool or an optional size. The tests share no state and can run in any order.
 */
#include "engine/render/SvgText.h"

#include <gtest/gtest.h>

#include <string>

namespace vb {

TEST(SvgTextTest, ColourMapReplacesExactColoursOnly) {
    // The first key is upper case and the texts below mostly lower case, so matching has to ignore
    // case on both sides. The replacement is written just as the map spells it.
    const SvgColorMap map = {{"#E86A92", "#6a9be8"}, {"#000000", "#111111"}};
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"fill=\"#e86a92\"", "fill=\"#6a9be8\""},
        {"fill=\"#E86a92\"", "fill=\"#6a9be8\""},  // any case in the text
        {"style=\"fill:#e86a92;stroke:#000000\"", "style=\"fill:#6a9be8;stroke:#111111\""},
        {"#e86a92 #e86a92", "#6a9be8 #6a9be8"},              // every occurrence
        {"fill=\"#e86a9200\"", "fill=\"#e86a9200\""},        // longer hex run
        {"fill=\"#e86a9\"", "fill=\"#e86a9\""},              // shorter
        {"fill=\"url(#e86a92)\"", "fill=\"url(#e86a92)\""},  // an id reference
        {"href=\"#e86a92\"", "href=\"#e86a92\""},            // a link to an id
        {"fill=\"#e86a93\"", "fill=\"#e86a93\""},            // not in the map
        {"#e86a92", "#6a9be8"},                              // at the very end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SvgText::ApplyColorMap(c.in, map), c.out) << c.in;
    }
}

TEST(SvgTextTest, IsHexColorAcceptsOnlyHashAndSixDigits) {
    EXPECT_TRUE(SvgText::IsHexColor("#a1B2c3"));
    // The bad values break one rule each: no hash, five digits, seven digits, a letter past f, and
    // nothing to read.
    for (const char* bad : {"a1b2c3", "#a1b2c", "#a1b2c3d", "#a1b2cg", "", "#"}) {
        EXPECT_FALSE(SvgText::IsHexColor(bad)) << bad;
    }
}

TEST(SvgTextTest, IntrinsicSizeComesFromWidthHeightOrViewBox) {
    struct Case {
        const char* svg;
        float w;  // 0: no size
        float h;
    };
    // Absolute units become pixels at 96 to the inch, so 72pt and 1in both give 96. Percentages
    // say nothing about the size, so that row falls back to the viewBox.
    const Case cases[] = {
        {"<svg width=\"120\" height=\"80\">", 120, 80},
        {"<svg width='120px' height='80px' viewBox='0 0 12 8'>", 120, 80},
        {"<?xml version=\"1.0\"?>\n<svg\n  width=\"72pt\" height=\"1in\">", 96, 96},
        {"<svg viewBox=\"0 0 300 150\">", 300, 150},
        {"<svg viewBox=\"10,10,300,150\" width=\"100%\" height=\"100%\">", 300, 150},
        {"<svg stroke-width=\"3\" viewBox=\"0 0 30 20\">", 30, 20},  // not the width
        {"<svgfoo width=\"1\" height=\"1\"><svg width=\"5\" height=\"6\">", 5, 6},
        {"<svg><rect width=\"4\" height=\"4\"/></svg>", 0, 0},
        {"<svg width=\"0\" height=\"10\">", 0, 0},
        {"no drawing here", 0, 0},
    };
    for (const Case& c : cases) {
        auto size = SvgText::IntrinsicSize(c.svg);
        // A zero width marks a row that must give no size; the continue keeps the empty optional
        // from being dereferenced below.
        if (c.w == 0) {
            EXPECT_FALSE(size) << c.svg;
            continue;
        }
        ASSERT_TRUE(size) << c.svg;
        EXPECT_NEAR(size->x, c.w, 1e-3) << c.svg;
        EXPECT_NEAR(size->y, c.h, 1e-3) << c.svg;
    }
}

TEST(SvgTextTest, OnlyADocumentThatClosesItsRootIsWhole) {
    // A closed child such as <g></g> does not count as the root's end, while white space inside or
    // after the closing tag is accepted.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"<svg width=\"10\" height=\"10\"><rect/></svg>\n", true},
        {"<svg viewBox=\"0 0 4 4\"></svg >  ", true},
        {"<svg width=\"10\" height=\"10\"><rect/>", false},
        {"<svg width=\"10\" height=\"10\"><g></g>", false},
        {"<svg width=\"10\" height=\"10\"><rect/></sv", false},
        {"", false},
    };
    for (const auto& [svg, closed] : cases) EXPECT_EQ(SvgText::IsClosed(svg), closed) << svg;
}

}  // namespace vb
