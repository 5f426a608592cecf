#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetLoaders.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/TempDir.h"
#include "game/content/GameContentTypes.h"
#include "game/doll/BlinkEffect.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/ItemWearable.h"
#include "game/doll/ItemWearableSO.h"
#include "support/EngineFixture.h"

namespace vb::test {

// A doll built from the small content under tests/game/doll/fixtures: a template shaped like
// the game's (fourteen slots at y = slot index), items made for the dressing rules, and
// sprites whose files hold their size in world units ("1 2"), each loaded as its own object so
// a test can tell which one a renderer shows. The player's data lives in a temporary folder.
class DollFixture : public EngineFixture {
protected:
    using Slot = Configs::WEARABLE_SLOT;

    DollFixture() {
        AppPaths::SetDataDir(data.Path().string());
        EXPECT_TRUE(Prefs::Open(data.Path()));
        EngineContentTypes::Register(TypeRegistry::Global());
        GameContentTypes::Register();
        AssetLoaders::Register("sprite", {".svg"}, [](const std::filesystem::path& file) {
            auto sprite = std::make_shared<Sprite>();
            std::ifstream in(file);
            in >> sprite->size.x >> sprite->size.y;
            return AssetLoaders::Result{sprite, {}};
        });
        Resources::SetRoot(std::filesystem::path(VB_SOURCE_DIR) / "tests/game/doll/fixtures");
        engine->Scenes().SetLoader([](const std::string&, Scene&) { return true; });
    }
    ~DollFixture() override {
        AssetLoaders::Unregister("sprite");
        Resources::SetRoot(Resources::DefaultRoot());
        Prefs::Close();
    }

    // Makes the named scene the active one, as the play scene "Main" or any other.
    void EnterScene(const std::string& name) { engine->Scenes().LoadScene(name); }

    DollController& MakeDoll() {
        auto tmpl = Resources::Load<Template>("Prefabs/Doll");
        EXPECT_TRUE(tmpl);
        GameObject* object = tmpl->Instantiate(Vector3::Zero(), Vector3::Zero());
        EXPECT_TRUE(object);
        return *object->GetComponent<DollController>();
    }
    static std::shared_ptr<const ItemWearableSO> Item(const std::string& path) {
        auto item = Resources::Load<ItemWearableSO>("ItemData/" + path);
        EXPECT_TRUE(item) << path;
        return item;
    }
    static std::shared_ptr<const Sprite> Art(const std::string& name) {
        return Resources::Load<Sprite>("Sprites/" + name);
    }
    static int Index(Slot slot) { return static_cast<int>(slot); }
    static bool Shown(const ItemWearable* item) {
        return item && item->GetGameObject().ActiveSelf();
    }
    // Answers for the play controller: the first entry of the fixture doll's list is the
    // default; the cheek step is reached when `cheekPainted` says so.
    void UseFixtureRules(DollController& doll) {
        auto record = Resources::Load<DollDataSO>("DollConfig/Doll");
        ASSERT_TRUE(record);
        DollController::PlayRules rules;
        rules.isPaintCheek = [this] { return cheekPainted; };
        rules.isDefaultItem = [record](const DollController::ItemPtr& item) {
            const auto& list = record->GetListItem(item->Type());
            return !list.empty() && list.front() == item;
        };
        doll.SetPlayRules(std::move(rules));
    }
    static int SparkleCount() {
        return static_cast<int>(Engine::Instance().FindAll<BlinkEffect>().size());
    }

    TempDir data;
    LogCapture logs;
    bool cheekPainted = false;
};

}  // namespace vb::test
