/*
 * Queues pointer gestures, plays them at 0.1 s a frame and compares what Input reports in each
 * frame with an expected list of strings. Gestures are queued first, then Play runs the frames and
 * returns one entry per frame.
 */
#include "engine/harness/GestureQueue.h"

#include "engine/core/Input.h"
#include "support/EngineFixture.h"

namespace vb::test {

// Plays the queue frame by frame, writing the pointer each frame as the game would read it.
class GestureQueueTest : public EngineFixture {
protected:
    std::vector<std::string> Play(int frames) {
        std::vector<std::string> seen;
        // The callback captures the local list by reference, so frames must run only within this
        // call.
        engine->AddSystem(FramePhase::INPUT, [&] {
            hand.Step();
            std::string f;
            if (Input::IsPointerPressed()) f += "pressed ";
            if (Input::IsPointerHeld()) f += "held ";
            if (Input::IsPointerReleased()) f += "released ";
            f += std::to_string(static_cast<int>(Input::PointerPosition().x));
            seen.push_back(f);
        });
        Frames(frames, 0.1f);
        return seen;
    }
    // Input is shared by the whole process, so a pointer left down would reach the next test.
    void TearDown() override { Input::Reset(); }

    GestureQueue hand;
};

TEST_F(GestureQueueTest, ATapPressesAndReleasesInTwoFrames) {
    hand.Tap({40, 0});
    EXPECT_EQ(Play(3), (std::vector<std::string>{"pressed held 40", "released 40", "40"}));
    EXPECT_TRUE(hand.IsIdle());
}

TEST_F(GestureQueueTest, AGlideMovesOneStepAFrameAndAPauseHoldsTheNextGesture) {
    hand.Press({0, 0});
    hand.MoveTo({100, 0}, 0.2f);
    hand.Pause(0.2f);
    hand.Release();
    // The glide starts with a frame at 0, then 0.2 s gives two steps of 50. The pause adds two
    // frames at 100 before the release.
    EXPECT_EQ(Play(8), (std::vector<std::string>{"pressed held 0", "held 0", "held 50", "held 100",
                                                 "held 100", "held 100", "released 100", "100"}));
}

TEST_F(GestureQueueTest, ClearingLetsGoOfAHeldPointer) {
    hand.Press({10, 0});
    hand.MoveTo({90, 0}, 5.0f);
    Play(2);
    ASSERT_TRUE(Input::IsPointerHeld());
    // The glide still has most of its 5 s left, and no frame runs after Clear, so the release must
    // happen at once.
    hand.Clear();
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_TRUE(hand.IsIdle());
    EXPECT_FALSE(hand.IsHeld());
}

}  // namespace vb::test
