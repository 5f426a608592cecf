#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetLoaders.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/Template.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Prefs.h"
#include "game/content/GameContentTypes.h"
#include "game/ui/UIManager.h"
#include "support/EngineFixture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

// The shell's world for a test: the game's types registered, the real content root, sprites
// loaded as blank pictures that each carry the number of their file (so a test can tell which
// one an image shows), a fresh preferences store and recording device services.
class ShellFixture : public EngineFixture {
protected:
    ShellFixture() {
        EngineContentTypes::Register(TypeRegistry::Global());
        GameContentTypes::Register();
        Resources::SetRoot(Resources::DefaultRoot());
        AssetLoaders::Register("sprite", {".svg", ".sprite.json", ".png"},
                               [](const std::filesystem::path& file) -> AssetLoaders::Result {
                                   static std::map<std::string, int> ids;
                                   auto sprite = std::make_shared<Sprite>();
                                   auto [it, added] = ids.emplace(file.string(), ids.size() + 1);
                                   sprite->source.x = it->second;
                                   return {sprite, ""};
                               });
        AssetLoaders::Register("audio", {".wav", ".ogg"}, [](const std::filesystem::path&) {
            return AssetLoaders::Result{nullptr, "no sound in shell tests"};
        });
        AppPaths::SetDataDir(dir.Path().string());
        EXPECT_TRUE(Prefs::Open(dir.Path()));
        auto recording = std::make_unique<RecordingDeviceServices>();
        device = recording.get();
        DeviceServices::Install(std::move(recording));
        Log::SetSink([this](std::string_view line) { logs.emplace_back(line); });
        InputCapture::SetCaptured(false);
        Time::SetTimeScale(1);
    }
    ~ShellFixture() override {
        Log::SetSink({});
        engine.reset();
        Prefs::Close();
        Resources::SetRoot(Resources::DefaultRoot());
        DeviceServices::Install(std::make_unique<RecordingDeviceServices>());
    }

    // The popup canvas of the main scene, with its manager, popup parent and loading overlay.
    UIManager& MakeUi() {
        std::shared_ptr<const Template> tmpl =
            Resources::Load<Template>("Prefabs/Managers/UIManager");
        EXPECT_TRUE(tmpl);
        GameObject* root = tmpl ? tmpl->Instantiate() : nullptr;
        UIManager* ui = root ? root->GetComponent<UIManager>() : nullptr;
        EXPECT_TRUE(ui);
        return ui ? *ui : *UIManager::Instance();
    }
    // The sprite number the test loader gave the file of a resource path.
    static int SpriteId(const std::string& path) {
        std::shared_ptr<const Sprite> sprite = Resources::Load<Sprite>(path);
        return sprite ? sprite->source.x : -1;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    RecordingDeviceServices* device = nullptr;
    std::vector<std::string> logs;
};

}  // namespace vb::test
