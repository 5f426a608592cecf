/*
 * Drives PictureSet, which brings a list of VectorArt pictures onto the GPU over several frames,
 * spending an upload budget on each call of Advance. A set can also bound how many pixel bytes it
 * asks for ahead of its uploads. With VectorArt::SetExact on, the number of frames is predictable
 * and tests count it; with it off, the timing depends on worker threads, so tests check what must
 * hold on any frame. That switch and VectorArt's request counters are static, so the fixture
 * restores the switch and tests compare counters by difference.
 */
#include "engine/render/PictureSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/VectorArt.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace vb {

namespace {
// The rectangle is sized in percent, so it fills the drawing at any width and height.
std::string Box(int width, int height, const char* colour) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) +
           R"(" height=")" + std::to_string(height) +
           R"("><rect width="100%" height="100%" fill=")" + colour + R"("/></svg>)";
}
}  // namespace

// Pixel bytes at 100 px a unit: art0 19200, art1 38400, art2 (at 200) 256000, art3 96000,
// art4 134400, art5 179200, art6 230400. A frame's upload budget of 320000 bytes takes
// art0-art2, then art3-art4, then art5, then art6.
constexpr int64_t BUDGET = 320000;
// The largest picture, art2, is 256000 bytes.
constexpr int64_t BOUND = 300000;

// Seven pictures of different sizes, one of them asked for twice.
class PictureSetTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        const char* colours[] = {"#e06090", "#60a0e0", "#90d070", "#f0c040",
                                 "#a070d0", "#40c0b0", "#d08050"};
        for (int i = 0; i < 7; ++i) {
            // Bytes are width * height * 4: art0 is 80 * 60 * 4 = 19200. Art2 is 160 x 100,
            // doubled on both sides at density 200, so 320 * 200 * 4 = 256000.
            const int w = 80 + 40 * i, h = 60 + 20 * i;
            _arts.push_back(std::make_shared<VectorArt>(Renderer(), "art" + std::to_string(i),
                                                        Box(w, h, colours[i]), Vector2(w, h)));
        }
        for (const auto& art : _arts) _set.Add(art, 100);
        // Asks for art2 a second time, denser; this must raise the existing entry, not add an
        // eighth.
        _set.Add(_arts[2], 200);
    }
    void TearDown() override {
        // Some tests switch exact mode off, and the setting would otherwise carry over to the next
        // test.
        VectorArt::SetExact(true);
        RenderTest::TearDown();
    }
    // Tests each picture at the density the fixture asked for, which is 200 for art2 and 100 for
    // the rest.
    bool AllReady() const {
        for (size_t i = 0; i < _arts.size(); ++i)
            if (!_arts[i]->IsReady(i == 2 ? 200 : 100)) return false;
        return true;
    }
    // Advances until done (bounded), checking the progress on the way.
    int AdvanceToTheEnd() {
        float last = _set.Progress();
        int frames = 0;
        // The cap turns a set that never finishes into a failed check instead of a hang.
        while (!_set.IsDone() && frames < 10000000) {
            _set.Advance();
            ++frames;
            // A window's frames never wait: give the workers the time a frame would.
            if (!_set.IsDone()) std::this_thread::yield();
            const float now = _set.Progress();
            EXPECT_GE(now, last) << "frame " << frames;
            // Holds in both directions: progress must not round up to 1 early, nor stay below 1
            // once the last picture is in.
            EXPECT_EQ(now == 1.0f, AllReady()) << "1 exactly when every picture is in";
            last = now;
        }
        return frames;
    }

    // The same pictures in a set that asks at most `bound` pixel bytes ahead of its uploads.
    std::unique_ptr<PictureSet> BoundedSet(int64_t bound) const {
        auto set = std::make_unique<PictureSet>(BUDGET, bound);
        // Added in the fixture's order, since the frame counts depend on which pictures share a
        // budget.
        for (const auto& art : _arts) set->Add(art, 100);
        set->Add(_arts[2], 200);
        return set;
    }
    // Advances `set` until done (bounded), checking the bound and the progress every frame.
    int AdvanceWithin(PictureSet& set, int64_t bound) {
        int frames = 0;
        while (!set.IsDone() && frames < 10000000) {
            // Checked before Advance, so the first pass sees the set as it was handed in and later
            // ones see what the previous frame left asked.
            EXPECT_LE(set.AskedBytes(), bound) << "frame " << frames;
            EXPECT_EQ(set.Progress() == 1.0f, AllReady()) << "frame " << frames;
            set.Advance();
            ++frames;
            if (!set.IsDone()) std::this_thread::yield();
        }
        EXPECT_EQ(set.AskedBytes(), 0) << "nothing left asked once all are in";
        EXPECT_EQ(set.Progress(), 1);
        EXPECT_TRUE(AllReady());
        return frames;
    }

    std::vector<std::shared_ptr<VectorArt>> _arts;
    PictureSet _set{BUDGET};
};

TEST_F(PictureSetTest, AsksNoMorePixelsAheadOfTheUploadsThanTheBound) {
    VectorArt::SetExact(false);
    const int64_t askedBefore = VectorArt::AskedAhead();
    // The first three pictures come to 313600 bytes, more than this bound, so they cannot all be
    // asked for at once.
    std::unique_ptr<PictureSet> set = BoundedSet(BOUND);
    set->Start();
    EXPECT_LE(set->AskedBytes(), BOUND);
    EXPECT_GT(set->AskedBytes(), 0);
    EXPECT_LT(VectorArt::AskedAhead() - askedBefore, 7) << "not every picture asked at once";
    AdvanceWithin(*set, BOUND);
    EXPECT_EQ(VectorArt::AskedAhead() - askedBefore, 7) << "each picture asked for once";
}

TEST_F(PictureSetTest, InAnExactRunTheBoundKeepsTheSameFrames) {
    std::unique_ptr<PictureSet> set = BoundedSet(BOUND);
    EXPECT_EQ(AdvanceWithin(*set, BOUND), 5)
        << "a first frame and the budget's four, whatever was asked ahead";
}

TEST_F(PictureSetTest, APictureLargerThanTheBoundIsAskedAlone) {
    // No picture fits a bound of one byte. One must be let through all the same, or the set would
    // never finish.
    std::unique_ptr<PictureSet> set = BoundedSet(1);
    set->Start();
    EXPECT_EQ(set->AskedBytes(), 80 * 60 * 4) << "the first picture only";
    VectorArt::SetExact(false);
    // With one picture asked at a time, the most that can be outstanding is the largest, art2.
    AdvanceWithin(*set, 320 * 200 * 4);
}

TEST_F(PictureSetTest, DrawingAPictureTheSetHoldsNeitherMakesNorWaitsForIt) {
    std::unique_ptr<PictureSet> set = BoundedSet(1);
    set->Start();
    const int64_t askedWhileDrawing = VectorArt::AskedWhileDrawing();
    // While a set holds a picture, drawing it gives null and leaves the making to the set; the
    // counter shows that no request slipped in.
    EXPECT_EQ(_arts[6]->TextureFor(100), nullptr) << "its turn has not come";
    EXPECT_EQ(VectorArt::AskedWhileDrawing(), askedWhileDrawing);
    // Destroying the set lets go of its pictures, so the next draw makes art6 itself.
    set.reset();
    EXPECT_NE(_arts[6]->TextureFor(100), nullptr) << "let go with its set, it is made when drawn";
}

TEST_F(PictureSetTest, InAnExactRunBringsABudgetAFrameInOrderAndEndsAtOne) {
    EXPECT_EQ(_set.Size(), 7u) << "a picture asked for twice is one entry, at the denser request";
    EXPECT_EQ(_set.Progress(), 0);
    _set.Advance();
    EXPECT_EQ(_set.Progress(), 0) << "the first frame only asks, while the screen before goes";
    // Art0 to art2 take 313600 of the 320000 bytes. Art3's 96000 would go over, so it waits.
    _set.Advance();
    EXPECT_TRUE(_arts[0]->IsReady(100) && _arts[1]->IsReady(100) && _arts[2]->IsReady(200));
    EXPECT_FALSE(_arts[3]->IsReady(100));
    EXPECT_GT(_set.Progress(), 0);
    EXPECT_LT(_set.Progress(), 1);
    // Art3 and art4 share a frame at 230400 bytes. Art5 and art6 together need 409600, so they
    // take one each.
    EXPECT_EQ(AdvanceToTheEnd(), 3) << "a budget a frame: seven pictures take four frames";
    EXPECT_EQ(_set.Progress(), 1);
}

TEST_F(PictureSetTest, InAWindowTakesWhatTheWorkersFinishedAndEndsAtOne) {
    VectorArt::SetExact(false);
    // The number of frames is not checked, because it depends on when the workers finish.
    AdvanceToTheEnd();
    EXPECT_TRUE(AllReady());
    EXPECT_EQ(_set.Progress(), 1);
}

TEST_F(PictureSetTest, PicturesAlreadyOnTheGpuCountAtOnceAndAnEmptySetIsDone) {
    // Drawing art0 first puts it on the GPU, so Start alone must already count it, with no
    // Advance.
    ASSERT_NE(_arts[0]->TextureFor(100), nullptr);
    _set.Start();
    EXPECT_GT(_set.Progress(), 0);
    PictureSet empty;
    // With no pictures there is nothing to divide by; progress has to be 1, or a screen waiting on
    // it would never open.
    empty.Advance();
    EXPECT_TRUE(empty.IsDone());
    EXPECT_EQ(empty.Progress(), 1);
}

// A view that comes when the player says so asks for its set again now and then.
TEST_F(PictureSetTest, ASetStartedAgainKeepsItsPicturesThatNoScreenPassDraws) {
    ASSERT_NE(_arts[0]->TextureFor(100), nullptr);
    ASSERT_NE(_arts[1]->TextureFor(100), nullptr);
    // Each pass builds a new set and drops it again, so art0 stays because it is asked for anew,
    // not because one set keeps hold of it. Four passes outlast the 2 given to EndScreenPass, long
    // enough for the unused art1 to go.
    for (int pass = 0; pass < 4; ++pass) {
        PictureSet again;
        again.Add(_arts[0], 100);
        again.Start();
        EXPECT_TRUE(again.IsDone());
        VectorArt::EndScreenPass(2);
    }
    EXPECT_TRUE(_arts[0]->IsReady(100));
    EXPECT_FALSE(_arts[1]->IsReady(100)) << "not in the set: let go";
}

TEST_F(PictureSetTest, AnUnreadableDrawingDoesNotHoldTheSetForever) {
    auto broken =
        std::make_shared<VectorArt>(Renderer(), "broken", "<svg this is not", Vector2(10, 10));
    PictureSet set;
    set.Add(broken, 100);
    set.Add(_arts[0], 100);
    // Ten frames are plenty for two small pictures. The drawing that cannot be read has to count
    // as finished, though it never gets a texture.
    for (int frame = 0; frame < 10 && !set.IsDone(); ++frame) set.Advance();
    EXPECT_TRUE(set.IsDone());
    EXPECT_EQ(broken->TextureFor(100), nullptr);
}

}  // namespace vb
