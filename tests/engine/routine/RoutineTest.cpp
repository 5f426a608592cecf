/*
 * Checks how routines, coroutines run by a component, wait, nest, fail and end. Runner holds the
 * routine bodies, which record frame numbers, log lines or ticks. A test starts one with
 * StartRoutine, which runs it at once up to its first wait, then steps the engine with Frames and
 * compares what was recorded. Several bodies write through references into the test's own locals,
 * so those must outlive the routine's last resumption.
 */
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace vb::test {

// Runs one routine, given as a function, and records the frame at each resumption.
class Runner : public Component {
public:
    std::vector<int64_t> frames;
    bool finished = false;

    // The wait is taken by value, so it lives in the coroutine's own frame across the suspension.
    // `frames` gets the frame in which waiting began and the one in which it ended; a single entry
    // means still waiting.
    Routine WaitOnce(WaitRequest wait) {
        frames.push_back(Time::FrameCount());
        co_await wait;
        frames.push_back(Time::FrameCount());
        finished = true;
    }
    Routine Child(std::vector<std::string>& log) {
        log.push_back("child begins");
        co_await Wait::NextFrame();
        log.push_back("child ends");
    }
    Routine Parent(std::vector<std::string>& log) {
        log.push_back("parent begins");
        co_await Child(log);
        log.push_back("parent ends");
    }
    // A frame later, waits for game seconds inside an awaited routine.
    Routine LaterChildWaits(float seconds) {
        co_await Wait::NextFrame();
        co_await WaitOnce(Wait::Seconds(seconds));
    }
    Routine Throws() {
        co_await Wait::NextFrame();
        throw std::runtime_error("broken");
    }
    Routine ParentOfThrower(std::vector<std::string>& log) {
        co_await Throws();
        log.push_back("parent goes on");
    }
    // Has no end of its own, so it must be ended from outside. It counts before it waits: starting
    // gives 1 and each later frame adds 1.
    Routine Forever(int& ticks) {
        for (;;) {
            ++ticks;
            co_await Wait::NextFrame();
        }
    }
};

class RoutineTest : public EngineFixture {
protected:
    // Built after the EngineFixture base, and anew for each test, since gtest constructs a fresh
    // fixture object per test.
    Runner& runner = GameObject::Create("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, SecondsOfGameTimeResumeOnTheFirstFrameAtOrPastTheDeadline) {
    Frames(1);
    runner.StartRoutine(runner.WaitOnce(Wait::Seconds(0.1f)));
    Frames(3, 0.03f);  // 0.09 s later: not yet
    EXPECT_EQ(runner.frames, (std::vector<int64_t>{1}));
    // Now 0.12 s after the start, in frame 5, the 0.1 s deadline has passed.
    Frames(1, 0.03f);
    EXPECT_EQ(runner.frames, (std::vector<int64_t>{1, 5}));
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleButRealSecondsDoNot) {
    Time::SetTimeScale(0.5f);
    runner.StartRoutine(runner.WaitOnce(Wait::Seconds(0.1f)));
    auto& real = GameObject::Create("real").AddComponent<Runner>();
    real.StartRoutine(real.WaitOnce(Wait::RealSeconds(0.1f)));
    // 0.12 s of real time but only 0.06 s of game time at half speed; the second batch brings game
    // time to 0.12 s.
    Frames(6, 0.02f);
    EXPECT_TRUE(real.finished);
    EXPECT_FALSE(runner.finished);
    Frames(6, 0.02f);
    EXPECT_TRUE(runner.finished);
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    Frames(1);
    runner.StartRoutine(runner.WaitOnce(Wait::NextFrame()));
    auto& end = GameObject::Create("end").AddComponent<Runner>();
    end.StartRoutine(end.WaitOnce(Wait::EndOfFrame()));
    Frames(1);
    // Started between frames, both resume in frame 2: after the updates, and after rendering.
    EXPECT_EQ(runner.frames, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(end.frames, (std::vector<int64_t>{1, 2}));
}

TEST_F(RoutineTest, UntilAConditionHolds) {
    bool ready = false;
    runner.StartRoutine(runner.WaitOnce(Wait::Until([&] { return ready; })));
    Frames(3);
    EXPECT_FALSE(runner.finished);
    // The lambda reads this flag by reference, so a change made between frames is seen by the next
    // frame's check.
    ready = true;
    Frames(1);
    EXPECT_TRUE(runner.finished);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    std::vector<std::string> log;
    runner.StartRoutine(runner.Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    Frames(1);
    EXPECT_EQ(log.back(), "parent ends");
}

TEST_F(RoutineTest, AWaitInsideAnAwaitedRoutineCountsFromTheFrameItBegan) {
    Frames(1);
    runner.StartRoutine(runner.LaterChildWaits(0.1f));
    Frames(1);         // frame 2: the child starts waiting
    Frames(1, 0.06f);  // 0.06 s into the wait: not yet
    EXPECT_EQ(runner.frames, (std::vector<int64_t>{2}));
    Frames(1, 0.06f);
    EXPECT_EQ(runner.frames, (std::vector<int64_t>{2, 4}));
}

TEST_F(RoutineTest, AnExceptionEndsItsRoutineWithOneLineAndTheAwaitingRoutineGoesOn) {
    std::vector<std::string> lines;
    Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    std::vector<std::string> log;
    runner.StartRoutine(runner.ParentOfThrower(log));
    Frames(2);
    // The sink captures the local `lines`, so it is taken out before that vector goes out of
    // scope.
    Log::SetSink(nullptr);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Routine: an exception left a routine; the routine ends"}));
    EXPECT_EQ(log, (std::vector<std::string>{"parent goes on"}));
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopDisableAndDestroyEndRoutines) {
    int stopped = 0, disabled = 0, destroyed = 0;
    RoutineHandle handle = runner.StartRoutine(runner.Forever(stopped));
    auto& second = GameObject::Create("second").AddComponent<Runner>();
    second.StartRoutine(second.Forever(disabled));
    auto& third = GameObject::Create("third").AddComponent<Runner>();
    third.StartRoutine(third.Forever(destroyed));
    Frames(2);
    runner.StopRoutine(handle);
    second.GetGameObject().SetActive(false);
    GameObject::DestroyImmediate(third.GetGameObject());
    Frames(3);
    // One tick at the start and one in each of the first two frames; the three frames after the
    // stops add none.
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(disabled, 3);
    EXPECT_EQ(destroyed, 3);
    second.GetGameObject().SetActive(true);  // reactivating does not restart a stopped routine
    Frames(2);
    EXPECT_EQ(disabled, 3);
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, AnInactiveComponentCannotStartARoutine) {
    runner.GetGameObject().SetActive(false);
    int ticks = 0;
    // The handle converts to false, and ticks staying 0 shows that calling Forever by itself runs
    // none of its body.
    EXPECT_FALSE(runner.StartRoutine(runner.Forever(ticks)));
    EXPECT_EQ(ticks, 0);
}

}  // namespace vb::test
