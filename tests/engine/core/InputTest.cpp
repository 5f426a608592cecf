#include "engine/core/Input.h"

#include <gtest/gtest.h>

namespace vb::test {

// The one pointer, fed by hand and reset around each case.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// A press let go of is gone for play until the finger is lifted and pressed again; the
// interface still sees the lift, so a press it began always ends.
TEST_F(InputTest, AnIgnoredPressIsNeitherHeldNorReleasedButItsLiftIsSeen) {
    Input::PointerDown({10, 20});
    ASSERT_TRUE(Input::IsPointerPressed());
    Input::IgnoreHeldPointer();
    EXPECT_FALSE(Input::IsPointerPressed()) << "ignored in the very frame of its press";
    EXPECT_FALSE(Input::IsPointerHeld());

    Input::BeginFrame();
    Input::PointerMove({30, 40});
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition().x, 30) << "the position still follows the finger";

    Input::BeginFrame();
    Input::PointerUp({30, 40});
    EXPECT_FALSE(Input::IsPointerReleased());
    EXPECT_TRUE(Input::IsPointerLifted());

    Input::BeginFrame();
    Input::PointerDown({50, 60});
    EXPECT_TRUE(Input::IsPointerPressed()) << "the next press counts";
    EXPECT_TRUE(Input::IsPointerHeld());
    Input::BeginFrame();
    Input::PointerUp({50, 60});
    EXPECT_TRUE(Input::IsPointerReleased());
    EXPECT_TRUE(Input::IsPointerLifted());
}

TEST_F(InputTest, IgnoringWithNothingHeldChangesNothing) {
    Input::IgnoreHeldPointer();
    Input::PointerDown({1, 1});
    EXPECT_TRUE(Input::IsPointerPressed());
    EXPECT_TRUE(Input::IsPointerHeld());
}

// The lift of the ignored press and a new tap can arrive in one frame: only the tap counts,
// as a press and as a release.
TEST_F(InputTest, ATapInTheFrameOfTheIgnoredLiftCounts) {
    Input::PointerDown({1, 1});
    Input::IgnoreHeldPointer();
    Input::BeginFrame();
    Input::PointerUp({1, 1});
    Input::PointerDown({5, 5});
    EXPECT_TRUE(Input::IsPointerPressed());
    EXPECT_FALSE(Input::IsPointerReleased()) << "the ignored press's lift";
    Input::PointerUp({5, 5});
    EXPECT_TRUE(Input::IsPointerReleased()) << "the tap's own lift";
}

}  // namespace vb::test
