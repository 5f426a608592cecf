/*
 * Checks that an installed sink gets lines unchanged, an empty one included, until it is replaced
 * by an empty sink.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vb {

TEST(LogTest, SinkReceivesLinesExactlyAsGiven) {
    std::vector<std::string> lines;
    Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    Log::Line("====> Load Scene done");
    Log::Line("");
    // The sink captures the local lines by reference, so it must not outlive this test.
    Log::SetSink({});
    Log::Line("not captured");
    EXPECT_EQ(lines, (std::vector<std::string>{"====> Load Scene done", ""}));
}

}  // namespace vb
