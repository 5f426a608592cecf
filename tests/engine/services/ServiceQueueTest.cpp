/*
 * Pins down when posted tasks run: in a later frame than the post, ordered by due time and then by
 * posting, and only while the queue is attached to the engine.
 */
#include "engine/services/ServiceQueue.h"

#include "support/EngineFixture.h"

namespace vb::test {

class ServiceQueueTest : public EngineFixture {
protected:
    ServiceQueueTest() { queue.Attach(*engine); }
    ServiceQueue queue;
    std::vector<std::string> ran;
};

TEST_F(ServiceQueueTest, NothingRunsInTheFrameItWasPostedIn) {
    Frames(1);
    queue.Post(0, [&] {
        ran.push_back("a");
        // Posted from inside the pump: a later frame still.
        queue.Post(0, [&] { ran.push_back("b"); });
    });
    // Even a zero delay does not run the task inside Post().
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ServiceQueueTest, DelaysAreRealSecondsAndDueOrderThenPostingOrderDecides) {
    queue.Post(0.5f, [&] { ran.push_back("late"); });
    queue.Post(0.2f, [&] { ran.push_back("early"); });
    queue.Post(0.2f, [&] { ran.push_back("early2"); });
    // One 0.19 second frame, just short of the earliest delay; the next brings the total to 0.59.
    Frames(1, 0.19f);
    EXPECT_TRUE(ran.empty());
    Frames(1, 0.4f);  // all three are due now
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "early2", "late"}));
}

TEST_F(ServiceQueueTest, DetachedQueueIsNotPumped) {
    queue.Post(0, [&] { ran.push_back("a"); });
    queue.Detach();
    Frames(3);
    EXPECT_TRUE(ran.empty());
    // Detaching stops the pump but keeps the waiting task.
    EXPECT_EQ(queue.Pending(), 1u);
}

}  // namespace vb::test
