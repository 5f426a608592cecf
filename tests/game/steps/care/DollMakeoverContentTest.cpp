#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "game/doll/SequenceSO.h"
#include "tests/game/play/PlayTestSupport.h"

namespace vb::test {

namespace {
// Where a step stands in a sequence; past the end when the sequence does not have it.
int Find(const SequenceSO& sequence, const std::string& step) {
    for (int i = 0; i < sequence.TotalStep(); ++i)
        if (sequence.GetStep(i) && sequence.GetStep(i)->ResourcePath() == "Steps/Care/" + step)
            return i;
    return sequence.TotalStep();
}

bool Flag(const Template& step, const char* field) {
    const ComponentData* data = step.RootComponent("StepData");
    const bool* value = data ? data->Get<bool>(field) : nullptr;
    return value && *value;
}
}  // namespace

// The doll arrives dirty, stubbly and without gel; each overlay stays on from her arrival (or
// from the gel painting) up to the step that takes it off, which shows its own layer instead.
TEST_F(PlayContentTest, EachCareOverlayStaysOnUntilTheStepThatRemovesIt) {
    for (int doll = 0; doll < 8; ++doll) {
        SCOPED_TRACE("doll " + std::to_string(doll));
        auto sequence = Resources::Load<SequenceSO>("Sequences/Doll_" + std::to_string(doll));
        ASSERT_TRUE(sequence);
        const int cleaner = Find(*sequence, "FaceCleaner");
        const int shave = Find(*sequence, "FaceShave");
        const int gelPaint = Find(*sequence, "FacialGelPaint");
        const int gelWash = Find(*sequence, "FacialGelWash");
        ASSERT_LT(cleaner, sequence->TotalStep());
        ASSERT_LT(shave, sequence->TotalStep());
        ASSERT_LT(gelWash, sequence->TotalStep());
        for (int i = 0; i < sequence->TotalStep(); ++i) {
            const auto step = sequence->GetStep(i);
            ASSERT_TRUE(step);
            SCOPED_TRACE(step->ResourcePath());
            EXPECT_EQ(Flag(*step, "_isDirty"), i < cleaner);
            EXPECT_EQ(Flag(*step, "_isFacialHair"), i < shave);
            EXPECT_EQ(Flag(*step, "_isFacialGel"), gelPaint < i && i < gelWash);
        }
    }
}

}  // namespace vb::test
