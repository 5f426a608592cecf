#include "engine/files/NaturalOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vb {

namespace {

struct Pair {
    const char* smaller;
    const char* larger;
};

// Each pair is strictly ordered: smaller before larger, and never the other way round.
const Pair ORDERED_PAIRS[] = {
    {"Doll_9", "Doll_10"},
    {"Doll_9.json", "Doll_10.json"},
    {"a2", "a10"},
    {"a10", "b1"},
    {"a", "a1"},
    {"", "a"},
    {"a1", "a1a"},
    {"x1y2", "x1y10"},
    {"B", "a"},     // letters keep plain byte order: upper case first
    {"a01", "a1"},  // equal numbers: leading zeros decide by byte order
    {"a001", "a01"},
    {"a1b", "a01c"},                                      // equal numbers do not end the comparison
    {"n99999999999999999999", "n100000000000000000000"},  // longer than any integer type
    {"item 5", "item_5"},
    {"\x7f", "\xc3\xa9"},  // bytes compare unsigned
};

TEST(NaturalOrderTest, OrderedPairs) {
    for (const Pair& pair : ORDERED_PAIRS) {
        EXPECT_TRUE(NaturalLess(pair.smaller, pair.larger)) << pair.smaller << " < " << pair.larger;
        EXPECT_FALSE(NaturalLess(pair.larger, pair.smaller))
            << pair.larger << " < " << pair.smaller;
    }
}

TEST(NaturalOrderTest, IsAStrictTotalOrder) {
    std::vector<std::string> names = {
        "",       "0",       "00",     "1",       "01",       "9",      "10",     "a", "a0",
        "a00",    "a1",      "a01",    "a1b",     "a01b",     "a2",     "a10",    "b", "B",
        "Doll_1", "Doll_01", "Doll_9", "Doll_10", "Doll_10a", "x.json", "x1.json"};
    for (const std::string& a : names) {
        EXPECT_FALSE(NaturalLess(a, a)) << a;
        for (const std::string& b : names) {
            if (a != b) {
                EXPECT_NE(NaturalLess(a, b), NaturalLess(b, a)) << a << " / " << b;
            }
            for (const std::string& c : names) {
                if (NaturalLess(a, b) && NaturalLess(b, c)) {
                    EXPECT_TRUE(NaturalLess(a, c)) << a << " < " << b << " < " << c;
                }
            }
        }
    }
}

TEST(NaturalOrderTest, SortsAFolderOfDolls) {
    std::vector<std::string> names = {"Doll_10", "Doll_2", "Doll_1", "Doll_9", "Doll_0", "Doll_11"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    EXPECT_EQ(names, (std::vector<std::string>{"Doll_0", "Doll_1", "Doll_2", "Doll_9", "Doll_10",
                                               "Doll_11"}));
}

}  // namespace

}  // namespace vb
