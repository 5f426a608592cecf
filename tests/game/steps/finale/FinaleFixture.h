#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/InputCapture.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/SequenceSO.h"
#include "game/play/IStep.h"
#include "game/ui/UIManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace vb::test {

// The play view on a content doll, opened at one of the steps that end her sequence, with the
// popup canvas, recording device services (free space and gallery answers set by the test) and
// sprites that carry the number of their file in source.x, so a test can tell which picture
// an image shows.
class FinaleTest : public PlayViewTest {
protected:
    FinaleTest() {
        AssetLoaders::Register("sprite", {".svg", ".sprite.json"},
                               [](const std::filesystem::path& file) -> AssetLoaders::Result {
                                   static std::map<std::string, int> ids;
                                   AssetLoaders::Result bare = LoadBareSprite(file);
                                   if (!bare.asset) return bare;
                                   auto sprite = std::make_shared<Sprite>(
                                       *std::static_pointer_cast<const Sprite>(bare.asset));
                                   auto [it, added] = ids.emplace(file.string(), ids.size() + 1);
                                   sprite->source.x = it->second;
                                   return {sprite, ""};
                               });
        auto owned = std::make_unique<RecordingDeviceServices>();
        device = owned.get();
        DeviceServices::Install(std::move(owned));
        auto tmpl = Resources::Load<Template>("Prefabs/Managers/UIManager");
        EXPECT_TRUE(tmpl);
        if (tmpl) tmpl->Instantiate();
        InputCapture::SetCaptured(false);
    }
    ~FinaleTest() override { DeviceServices::Install(std::make_unique<RecordingDeviceServices>()); }

    // The index of the step template whose path ends in `name` in doll `doll`'s sequence.
    static int IndexOf(const std::string& name, int doll = 0) {
        auto data = Resources::Load<DollDataSO>("DollConfig/GamePlay/Doll_" + std::to_string(doll));
        const auto& sequence = data ? data->Sequence() : nullptr;
        for (int i = 0; sequence && i < sequence->TotalStep(); ++i)
            if (auto step = sequence->GetStep(i); step && step->ResourcePath().ends_with(name))
                return i;
        return -1;
    }
    // Opens doll `doll` on the step named `name`, as a doll resumed there.
    void OpenAt(const std::string& name, int doll = 0) {
        const int index = IndexOf(name, doll);
        ASSERT_GE(index, 0) << name;
        UserData::SetCurrentStep(index);
        UserData::SetLatestStep(index);
        Load(doll);
    }
    template <class T>
    T* Step() const {
        IStep* step = play->CurrentStep();
        return step ? dynamic_cast<T*>(step) : nullptr;
    }
    // The number of the picture the play view's background shows.
    int ShownBg() const {
        return Find("BgCanvas/CustomBg")->GetComponent<Image>()->GetSprite().source.x;
    }
    const std::vector<std::string>& Toasts() const { return UIManager::Instance()->ShownToasts(); }

    RecordingDeviceServices* device = nullptr;
};

}  // namespace vb::test
