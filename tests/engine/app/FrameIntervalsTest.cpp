#include "engine/app/FrameIntervals.h"

#include <gtest/gtest.h>

namespace vb::test {

// 100 frames 10 ms apart, with two hitches of 40 and 90 ms: the median stays at a frame, the
// 99th percentile is the second longest, the longest is the last rank.
TEST(FrameIntervalsTest, PercentilesAreNearestRanksOfTheIntervalsInMilliseconds) {
    FrameIntervals intervals;
    double t = 5.0;  // any clock: only differences count
    intervals.Mark(t);
    for (int i = 0; i < 100; ++i) {
        t += i == 30 ? 0.040 : i == 70 ? 0.090 : 0.010;
        intervals.Mark(t);
    }
    EXPECT_EQ(intervals.Count(), 100u);
    EXPECT_NEAR(intervals.Percentile(50), 10.0, 1e-3);
    EXPECT_NEAR(intervals.Percentile(95), 10.0, 1e-3);
    EXPECT_NEAR(intervals.Percentile(99), 40.0, 1e-3);
    EXPECT_NEAR(intervals.Percentile(100), 90.0, 1e-3);
    EXPECT_EQ(intervals.Line("shown"),
              "frame intervals (shown): 100 intervals, p50 10.00 ms, p95 10.00 ms, p99 40.00 ms, "
              "max 90.00 ms");
}

TEST(FrameIntervalsTest, OneMarkIsNoIntervalAndReadsAsZero) {
    FrameIntervals intervals;
    EXPECT_EQ(intervals.Percentile(99), 0.0);
    intervals.Mark(1.0);
    EXPECT_EQ(intervals.Count(), 0u);
    EXPECT_EQ(intervals.Percentile(50), 0.0);
}

}  // namespace vb::test
