/*
 * Checks the index arithmetic of a step sequence with no engine running. Short strings are turned
 * into sequences, and saved counters, searches and phase changes are put to them as plain values.
 * Clamping brings stored counters onto the sequence, the search moves from a start index to an
 * entry that can be shown, and the remaining tests cover the cheek step and the completion screen.
 * Expected results are literal, so a changed rule shows up as one named case.
 */
#include "game/play/StepSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace vb::test {

namespace {

using Phase = StepSequence::Phase;
using Counters = StepSequence::Counters;

// A sequence written as letters: S a step, E a template without a step, - a missing entry,
// C the cheek step.
StepSequence Make(const std::string& shape) {
    // Each letter becomes one entry whose path carries its position. For "SE-S", entry 1 is
    // present without a step and entry 2 is absent, which the search treats differently: it skips
    // the first and stops at the second.
    std::vector<StepSequence::Entry> entries;
    for (size_t i = 0; i < shape.size(); ++i) {
        StepSequence::Entry entry;
        entry.isPresent = shape[i] != '-';
        entry.hasStep = shape[i] == 'S' || shape[i] == 'C';
        entry.isCheek = shape[i] == 'C';
        entry.path = "Steps/" + std::to_string(i);
        entries.push_back(entry);
    }
    return StepSequence(std::move(entries));
}

}  // namespace

// Counters are written as current, then latest. With "SSSS" the last index is 3, so {9, 9} becomes
// {3, 3}, and {2, 0} becomes {2, 2} because latest may not lag behind current. An empty sequence
// gives {0, 0}.
struct ClampCase {
    const char* name;
    const char* shape;
    Counters saved;
    Counters expected;
};

class SavedCountersTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SavedCountersTest, AreBroughtOntoTheSequenceAndNeverCleared) {
    EXPECT_EQ(Make(GetParam().shape).Clamped(GetParam().saved), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedCountersTest,
                         ::testing::Values(ClampCase{"Inside", "SSSS", {1, 3}, {1, 3}},
                                           ClampCase{"CurrentPastTheEnd", "SSSS", {9, 9}, {3, 3}},
                                           ClampCase{"Negative", "SSSS", {-2, -1}, {0, 0}},
                                           ClampCase{"LatestBehindCurrent", "SSSS", {2, 0}, {2, 2}},
                                           ClampCase{"LatestPastTheEnd", "SSSS", {1, 40}, {1, 3}},
                                           ClampCase{"EmptySequence", "", {5, 5}, {0, 0}}),
                         CaseNamed());

// The fields expected and skipped are the index the search returns and how many paths it reports
// on the way.
struct SkipCase {
    const char* name;
    const char* shape;
    int start;
    int direction;
    int expected;
    int skipped;
};

class FirstShowableTest : public ::testing::TestWithParam<SkipCase> {};

TEST_P(FirstShowableTest, SkipsTemplatesWithoutAStepAndTellsEach) {
    const SkipCase& c = GetParam();
    std::vector<std::string> told;
    const int index = Make(c.shape).FirstShowable(
        c.start, c.direction, [&](const std::string& path) { told.push_back(path); });
    EXPECT_EQ(index, c.expected);
    EXPECT_EQ(static_cast<int>(told.size()), c.skipped);
}

// The returned index need not be showable. "SE" from 1 gives 2, one past the end; "SE-S" gives 2,
// the missing entry; a start of 5 in "SS" comes back as 5. Callers have to test the result. In
// "EES" from 1 going back, the search runs off the start, turns and lands on 2, and the count
// stays at 2 despite the turn.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstShowableTest,
    ::testing::Values(SkipCase{"AStepStays", "SSS", 1, 1, 1, 0},
                      SkipCase{"ForwardOverTwo", "SEES", 1, 1, 3, 2},
                      SkipCase{"BackOverOne", "SES", 1, -1, 0, 1},
                      // Back past the start of the sequence turns the search forward.
                      SkipCase{"BackPastTheStartTurnsForward", "EES", 1, -1, 2, 2},
                      SkipCase{"ForwardOffTheEnd", "SE", 1, 1, 2, 1},
                      SkipCase{"AMissingEntryEndsTheSearch", "SE-S", 1, 1, 2, 1},
                      SkipCase{"PastTheEndAlready", "SS", 5, 1, 5, 0}),
    CaseNamed());

// Differs from Clamped in two ways: {3, 1} becomes {2, 1}, leaving latest behind current, and an
// empty sequence returns the counters untouched instead of zeros.
TEST(StepSequenceTest, RunPastTheEndIsBroughtBackOntoTheLastStep) {
    const StepSequence sequence = Make("SSS");
    EXPECT_EQ(sequence.ClampedPastTheEnd({5, 7}), (Counters{2, 2}));
    EXPECT_EQ(sequence.ClampedPastTheEnd({3, 1}), (Counters{2, 1}));
    EXPECT_EQ(sequence.ClampedPastTheEnd({2, 2}), (Counters{2, 2})) << "inside: unchanged";
    EXPECT_EQ(Make("").ClampedPastTheEnd({4, 4}), (Counters{4, 4})) << "nothing to stand on";
}

// With two cheek steps, at 2 and 4, the lower index wins, and -1 means there is none. An entry is
// showable only if it is in range, present and has a step.
TEST(StepSequenceTest, TheCheekIsTheFirstCheekStepThatIsThere) {
    EXPECT_EQ(Make("SSCSC").CheekIndex(), 2);
    EXPECT_EQ(Make("SSS").CheekIndex(), -1);
    EXPECT_FALSE(Make("S-C").IsShowable(1));
    EXPECT_FALSE(Make("SEC").IsShowable(1));
    EXPECT_TRUE(Make("SEC").IsShowable(2));
    EXPECT_FALSE(Make("S").IsShowable(1));
}

// The last argument is the direction. The screen needs a forward move and a change of phase, and
// leaving UTILITIES is excluded even when both hold.
TEST(StepSequenceTest, TheCompletionScreenComesGoingForwardIntoAnotherPhase) {
    EXPECT_TRUE(StepSequence::OpensWithCompletion(Phase::SKIN_CARE, Phase::MAKE_UP, 1));
    EXPECT_FALSE(StepSequence::OpensWithCompletion(Phase::SKIN_CARE, Phase::SKIN_CARE, 1));
    EXPECT_FALSE(StepSequence::OpensWithCompletion(Phase::MAKE_UP, Phase::SKIN_CARE, -1));
    EXPECT_FALSE(StepSequence::OpensWithCompletion(Phase::UTILITIES, Phase::DRESS_UP, 1))
        << "out of the utilities there is nothing to complete";
}

}  // namespace vb::test
