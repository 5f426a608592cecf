/*
 * Checks how resident memory is split by owner, using made-up kernel listings with known sizes,
 * and then tries the live readings of the running process. The parser gets its text and program
 * path as arguments, so the grouping can be tested without depending on the machine; the live
 * checks settle for fixed wording and rough growth.
 */
#include "engine/app/MemoryReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vb::test {
namespace {

// One mapping as the kernel lists it, with the fields the report reads and one it skips.
std::string Mapping(const std::string& header, int rssKilobytes) {
    // The size of 9999 differs from every resident figure used, so reading the wrong field would
    // show in the sums.
    return header + "\nSize:               9999 kB\nRss:" + std::string(18, ' ') +
           std::to_string(rssKilobytes) + " kB\nAnonHugePages:         0 kB\nVmFlags: rd mr\n";
}

// The full path, because the parser tells our code from others by more than the file name.
constexpr const char* PROGRAM = "/opt/game/velvetbloom";

}  // namespace

TEST(MemoryReportTest, GroupsResidentKilobytesByOwner) {
    std::string smaps =
        Mapping("55d0a0000000-55d0a0400000 r-xp 00000000 fe:00 11 /opt/game/velvetbloom", 3000) +
        Mapping("55d0a1000000-55d0a5000000 rw-p 00000000 00:00 0 [heap]", 50000) +
        Mapping("7f0000000000-7f0004000000 rw-p 00000000 00:00 0", 20000) +
        Mapping("7f0010000000-7f0010100000 rw-p 00000000 00:00 0 [anon:scudo]", 7) +
        Mapping(
            "7f1000000000-7f1003000000 r-xp 00000000 fe:00 12 "
            "/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1",
            40000) +
        Mapping(
            "7f1100000000-7f1101000000 r-xp 00000000 fe:00 13 "
            "/usr/lib/x86_64-linux-gnu/libgallium-24.2.so",
            9000) +
        Mapping(
            "7f1200000000-7f1200100000 r-xp 00000000 fe:00 14 "
            "/usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0",
            800) +
        Mapping("7ffc00000000-7ffc00021000 rw-p 00000000 00:00 0 [stack]", 132);

    MemoryReport::Resident resident = MemoryReport::ParseSmaps(smaps, PROGRAM);

    EXPECT_EQ(resident.ownCode, 3000);
    EXPECT_EQ(resident.mainHeap, 50000);
    // The nameless mapping and the one labelled [anon:...] count together: 20000 + 7.
    EXPECT_EQ(resident.anonymous, 20007);
    // Both graphics libraries add up here, 40000 + 9000, while the SDL library goes to the other
    // files.
    EXPECT_EQ(resident.driverCode, 49000);
    EXPECT_EQ(resident.otherFiles, 800);
    EXPECT_EQ(resident.stack, 132);
    EXPECT_EQ(resident.total, 3000 + 50000 + 20007 + 49000 + 800 + 132);
}

TEST(MemoryReportTest, AnotherProgramOfTheSameNameIsNotOurs) {
    std::string smaps =
        Mapping("55d0a0000000-55d0a0400000 r-xp 00000000 fe:00 11 /tmp/velvetbloom", 3000);

    MemoryReport::Resident resident = MemoryReport::ParseSmaps(smaps, PROGRAM);

    EXPECT_EQ(resident.ownCode, 0);
    // The mapping is not dropped, only counted elsewhere, so the total stays whole.
    EXPECT_EQ(resident.otherFiles, 3000);
}

TEST(MemoryReportTest, EmptyOrTruncatedTextGivesWhatWasRead) {
    EXPECT_EQ(MemoryReport::ParseSmaps("", PROGRAM).total, 0);
    // Cut off after a header: the mapping counts nothing, nothing is misread.
    std::string smaps = Mapping("7f0000000000-7f0004000000 rw-p 00000000 00:00 0", 64) +
                        "7f0100000000-7f0104000000 rw-p 00000000 00:00 0 [heap]";
    MemoryReport::Resident resident = MemoryReport::ParseSmaps(smaps, PROGRAM);
    EXPECT_EQ(resident.anonymous, 64);
    EXPECT_EQ(resident.mainHeap, 0);
    EXPECT_EQ(resident.total, 64);
}

// The figures come from the live process and change from run to run, so only the fixed words are
// checked.
TEST(MemoryReportTest, LineNamesTheMomentAndTheResidentSize) {
    std::string line = MemoryReport::Line("lobby");
    EXPECT_TRUE(line.starts_with("memory lobby: resident ")) << line;
    EXPECT_NE(line.find("driver code"), std::string::npos) << line;
}

TEST(MemoryReportTest, ResidentGrowsWithTouchedPages) {
    constexpr size_t BYTES = 32 << 20;
    int64_t before = MemoryReport::ResidentKilobytes();
    // Growth measured from a failed or empty reading would mean nothing.
    ASSERT_GT(before, 0);
    std::vector<char> block(BYTES, 1);  // written, so every page is resident
    // The block must still be alive here. It covers 32768 kB, of which half, 16384, has to show;
    // the margin allows for pages that were already resident or are given back meanwhile.
    EXPECT_GE(MemoryReport::ResidentKilobytes() - before, static_cast<int64_t>(BYTES / 1024) / 2);
}

}  // namespace vb::test
