/*
 * Feeds runs of memory samples to a fresh MemoryPeak and checks which of them ask for a breakdown
 * and what highest value remains.
 */
#include "engine/app/MemoryPeak.h"

#include <gtest/gtest.h>

#include <vector>

namespace vb::test {

namespace {
constexpr int64_t STEP = MemoryPeak::STEP_KILOBYTES;

struct PeakCase {
    const char* name;
    std::vector<int64_t> samples;  // resident kilobytes, one a frame
    // Matched to the samples by position, so both lists need the same length.
    std::vector<bool> breakdowns;  // whether each sample asks for a breakdown
    int64_t highest;
};

class MemoryPeakTest : public testing::TestWithParam<PeakCase> {};
}  // namespace

TEST_P(MemoryPeakTest, AsksForABreakdownOnlyAtANewPeakAStepHigher) {
    const PeakCase& c = GetParam();
    MemoryPeak peak;
    std::vector<bool> asked;
    for (int64_t sample : c.samples) asked.push_back(peak.Sample(sample));
    EXPECT_EQ(asked, c.breakdowns);
    EXPECT_EQ(peak.Highest(), c.highest);
}

// The first sample always asks. After that the rise counts from the sample that last asked, not
// from the one before: STEP - 1 stays quiet, and one kilobyte more asks. A drop does not lower the
// mark, so climbing back from 4000 to half a step above 9000 is no news, and a jump of three steps
// asks once.
INSTANTIATE_TEST_SUITE_P(
    Runs, MemoryPeakTest,
    testing::Values(PeakCase{"FirstSample", {5000}, {true}, 5000},
                    PeakCase{"SmallRisesWaitForAWholeStep",
                             {5000, 5000 + STEP / 2, 5000 + STEP - 1, 5000 + STEP},
                             {true, false, false, true},
                             5000 + STEP},
                    PeakCase{"FallingAndClimbingBackIsNoNewPeak",
                             {9000, 4000, 9000 + STEP / 2, 9000 + 3 * STEP},
                             {true, false, false, true},
                             9000 + 3 * STEP}),
    [](const testing::TestParamInfo<PeakCase>& info) { return info.param.name; });

}  // namespace vb::test
