#pragma once

#include <string>

#include "engine/device/DeviceServices.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/SequenceSO.h"
#include "game/play/IStep.h"
#include "tests/game/play/PlayTestSupport.h"

namespace vb::test {

// The play view on a content doll, opened at one of the steps that end her sequence, with the
// recording device services installed (free space and gallery saves set by the test).
class FinaleTest : public PlayViewTest {
protected:
    FinaleTest() {
        auto owned = std::make_unique<RecordingDeviceServices>();
        device = owned.get();
        DeviceServices::Install(std::move(owned));
    }
    ~FinaleTest() override { DeviceServices::Install(std::make_unique<RecordingDeviceServices>()); }

    // The index of the step template named `name` in doll `doll`'s sequence, or -1.
    static int IndexOf(const std::string& name, int doll = 0) {
        auto data = Resources::Load<DollDataSO>("DollConfig/GamePlay/Doll_" + std::to_string(doll));
        const auto& sequence = data ? data->Sequence() : nullptr;
        for (int i = 0; sequence && i < sequence->TotalStep(); ++i)
            if (auto step = sequence->GetStep(i); step && step->ResourcePath().ends_with(name))
                return i;
        return -1;
    }
    // Opens doll `doll` on the step named `name`, as a resumed doll.
    void OpenAt(const std::string& name, int doll = 0) {
        const int index = IndexOf(name, doll);
        ASSERT_GE(index, 0) << name;
        UserData::SetCurrentStep(index);
        UserData::SetLatestStep(index);
        Load(doll);
    }
    template <class T>
    T& Step() {
        IStep* step = play->CurrentStep();
        T* typed = step ? dynamic_cast<T*>(step) : nullptr;
        EXPECT_NE(typed, nullptr) << "the step on screen is " << StepName();
        return *typed;
    }

    RecordingDeviceServices* device = nullptr;
};

}  // namespace vb::test
