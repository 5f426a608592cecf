#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/content/AssetLoaders.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Prefs.h"
#include "game/content/GameContentTypes.h"
#include "game/core/UserData.h"
#include "game/play/GamePlay.h"
#include "support/EngineFixture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

// The game's content with the play fixtures laid over it (tests/fixtures/play: small dolls,
// items and steps), copied once per run into a private folder that becomes the resource root.
// Sprites load as bare pictures of their drawing's size (no renderer), so sizes and counts
// are real while nothing is drawn.
class PlayContentTest : public EngineFixture {
protected:
    // Removed when the test process ends.
    struct CopyHolder {
        std::filesystem::path path;
        ~CopyHolder() {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    };
    static const std::filesystem::path& ContentCopy() {
        static const CopyHolder copy = [] {
            auto path = std::filesystem::temp_directory_path() /
                        ("vb-play-content-" + std::to_string(::getpid()));
            std::filesystem::remove_all(path);
            const auto source = std::filesystem::path(VB_SOURCE_DIR);
            std::filesystem::copy(source / "content", path,
                                  std::filesystem::copy_options::recursive);
            std::filesystem::copy(source / "tests/fixtures/play", path,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
            return CopyHolder{path};
        }();
        return copy.path;
    }

    PlayContentTest() {
        EngineContentTypes::Register(TypeRegistry::Global());
        GameContentTypes::Register();
        AssetLoaders::Register("sprite", {".svg", ".sprite.json"}, LoadBareSprite);
        Resources::SetRoot(ContentCopy());
        AppPaths::SetDataDir(data.Path().string());
        EXPECT_TRUE(Prefs::Open(data.Path()));
        Log::SetSink([this](std::string_view line) { logs.emplace_back(line); });
    }
    ~PlayContentTest() override {
        engine.reset();
        Log::SetSink({});
        Prefs::Close();
        AssetLoaders::Unregister("sprite");
        Resources::SetRoot(Resources::DefaultRoot());
    }

    // The drawing's own width and height (of the SVG a colour variant names).
    static AssetLoaders::Result LoadBareSprite(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        std::smatch match;
        if (file.string().ends_with(".sprite.json")) {
            if (!std::regex_search(text, match, std::regex(R"re("svg"\s*:\s*"([^"]+)")re")))
                return {nullptr, "no drawing named"};
            return LoadBareSprite(ContentCopy() / (match[1].str() + ".svg"));
        }
        if (!std::regex_search(text, match,
                               std::regex(R"re(width="([0-9.]+)"\s+height="([0-9.]+)")re")))
            return {nullptr, "no size"};
        Sprite sprite;
        sprite.size = {std::stof(match[1]) / 100, std::stof(match[2]) / 100};
        return {std::make_shared<const Sprite>(sprite), ""};
    }

    bool Logged(const std::string& part) const {
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    int CountLogged(const std::string& part) const {
        int count = 0;
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }

    // A new engine over the same data folder, as after a restart.
    void Restart() {
        engine.reset();
        engine = std::make_unique<Engine>();
    }

    TempDir data;
    std::vector<std::string> logs;
};

}  // namespace vb::test

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/play/IStep.h"
#include "game/play/NavigationButton.h"
#include "game/steps/dressup/Catalog.h"

namespace vb::test {

// The real play view over the fixture content, with a doll generated and loaded.
class PlayViewTest : public PlayContentTest {
protected:
    static constexpr int FIXTURE_DOLL = 20;

    // The data store first: on a fresh install it zeroes the counters a test then sets.
    PlayViewTest() { UserData::Instance(); }

    GamePlay& Load(int doll = FIXTURE_DOLL) {
        UserData::SetCurrentDoll(doll);
        UserData::Instance();
        if (!view) {
            auto tmpl = Resources::Load<Template>("Views/PlayView");
            EXPECT_TRUE(tmpl);
            view = tmpl->Instantiate();
        }
        play = GamePlay::Instance();
        play->GenerateDoll();
        RunUntilLoaded();
        return *play;
    }
    void RunUntilLoaded() {
        Frames(1);
        for (int i = 0; i < 1200 && play->IsLoading(); ++i) Frames(1);
        Frames(1);
    }
    // The object at a path of names below the view ("UiCanvas/BtnNext").
    GameObject* Find(const std::string& path) const {
        GameObject* at = view;
        size_t start = 0;
        while (at && start <= path.size()) {
            size_t end = path.find('/', start);
            std::string name = path.substr(start, end == std::string::npos ? end : end - start);
            Transform* found = at->GetTransform().Find(name);
            at = found ? &found->GetGameObject() : nullptr;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return at;
    }
    NavigationButton& Next() const {
        return *Find("UiCanvas/BtnNext")->GetComponent<NavigationButton>();
    }
    NavigationButton& Back() const {
        return *Find("UiCanvas/BtnBack")->GetComponent<NavigationButton>();
    }
    Catalog& TheCatalog() const { return *Find("UiCanvas/Catalog")->GetComponent<Catalog>(); }
    std::string StepName() const {
        IStep* step = play->CurrentStep();
        return step ? step->GetObject().Name() : std::string("none");
    }
    // A tap on a button, as the event system delivers it (nothing while it does not react).
    static void Tap(NavigationButton& button) {
        if (Button* b = button.GetButton()) b->Press();
    }
    void PressNext() {
        Tap(Next());
        Frames(1);
    }
    void PressBack() {
        Tap(Back());
        Frames(1);
    }
    // Finishes the step on screen as the step itself does.
    void FinishStep() {
        play->CurrentStep()->CompleteStep();
        Frames(1);
    }

    GameObject* view = nullptr;
    GamePlay* play = nullptr;
};

}  // namespace vb::test
