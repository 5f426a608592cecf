#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Template.h"
#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceServices.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/services/JsonLines.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"
#include "game/doll/SequenceSO.h"
#include "game/play/FocusPoint.h"
#include "game/services/FirebaseData.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/AcnePicker.h"
#include "game/steps/care/FaceCream.h"
#include "game/steps/care/Perfume.h"
#include "game/steps/care/SwellingReduction.h"
#include "game/ui/UIManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace vb::test {

// What the tests need to know of each care step of doll 0: where it stands in her sequence,
// its tool, how long a treatment keeps the finger off, its event, and its own state.
struct CareCase {
    const char* step;
    int index;
    const char* tool;
    float lock;
    const char* event;
    // A point the tool reaches from where it starts without passing over another one.
    int firstPoint;
    std::function<bool(GameObject&)> touchEnabled;
    std::function<int(GameObject&)> count;
};

// Where the first step named NAME (a template "Steps/NAME", or one of her own care steps
// "Steps/Care/Doll_0/NAME") stands in doll 0's sequence (-1 when she has none of it).
inline int SequenceIndex(const std::string& step) {
    std::ifstream in(std::string(VB_SOURCE_DIR) + "/content/Sequences/Doll_0.json");
    const auto steps = nlohmann::json::parse(in)["fields"]["_listStep"];
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string path = steps[i].get<std::string>();
        if (path.ends_with("/" + step)) return static_cast<int>(i);
    }
    return -1;
}

inline std::vector<CareCase> CareCases() {
    return {
        {"AcnePicker", SequenceIndex("AcnePicker"), "Picker", 3.0f, "completed_acne", 3,
         [](GameObject& o) { return o.GetComponent<AcnePicker>()->IsTouchEnabled(); },
         [](GameObject& o) { return o.GetComponent<AcnePicker>()->PickCount(); }},
        {"FaceCream", SequenceIndex("FaceCream"), "Tube", 1.0f, "completed_cream", 1,
         [](GameObject& o) { return o.GetComponent<FaceCream>()->IsTouchEnabled(); },
         [](GameObject& o) { return o.GetComponent<FaceCream>()->Count(); }},
        {"SwellingReduction", SequenceIndex("SwellingReduction"), "Swab", 1.5f,
         "completed_medicine", 2,
         [](GameObject& o) { return o.GetComponent<SwellingReduction>()->IsTouchEnabled(); },
         [](GameObject& o) { return o.GetComponent<SwellingReduction>()->PickCount(); }},
        {"Perfume", SequenceIndex("Perfume"), "Bottle", 3.0f, "completed_spray", 1,
         [](GameObject& o) { return o.GetComponent<Perfume>()->IsTouchEnabled(); },
         [](GameObject& o) { return o.GetComponent<Perfume>()->Count(); }},
    };
}

// The play view over the game's own content with doll 0 on one of her care steps, the main
// camera, the analytics service (ready at once) and a device that records vibrations; the
// pointer is driven as the player's finger.
class CareStepsTest : public PlayViewTest {
protected:
    CareStepsTest() { Prepare(); }
    // The services, the camera and the input delivery, on the engine running now.
    void Prepare() {
        auto device = std::make_unique<RecordingDeviceServices>();
        device_ = device.get();
        DeviceServices::Install(std::move(device));
        ServiceSettings settings;
        settings.analytics.dependencyDelay = 0;
        settings.analytics.fetchDelay = 0.25f;
        Services::StartLocal(*engine, settings);
        Resources::Load<Template>("Prefabs/MainCamera")->Instantiate();
        GameObject& services = GameObject::Create("Services");
        services.AddComponent<FirebaseData>();
        services.AddComponent<FirebaseManager>();
        InputCapture::SetCaptured(false);
        Input::Reset();
        engine->AddSystem(FramePhase::INPUT, [this] {
            auto now = std::move(pending_);
            pending_.clear();
            for (const auto& action : now) action();
        });
    }
    // A fresh engine whose active scene is the play scene "Main" (where blush waits for the
    // cheek step), with the services and the camera again.
    void RestartInPlayScene() {
        Services::Shutdown();
        Restart();
        view = nullptr;
        engine->Scenes().LoadScene("Main");
        pending_.clear();
        Prepare();
    }
    ~CareStepsTest() override {
        if (soundsLoaded_) AssetLoaders::Unregister("audio");
        InputCapture::SetCaptured(false);
        Input::Reset();
        Services::Shutdown();
        DeviceServices::Install(std::make_unique<RecordingDeviceServices>());
    }

    // Doll 0 at her step `index`, the camera settled on the face.
    GameObject& Open(int index) {
        UserData::Instance();
        UserData::SetCurrentStep(index);
        UserData::SetLatestStep(index);
        Load(0);
        Seconds(1.5f);
        return Step();
    }
    GameObject& Step() const { return play->CurrentStep()->GetObject(); }
    static GameObject* Child(GameObject& root, const std::string& path) {
        Transform* at = &root.GetTransform();
        size_t start = 0;
        while (at) {
            size_t end = path.find('/', start);
            at = at->Find(path.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return at ? &at->GetGameObject() : nullptr;
    }
    static std::vector<FocusPoint*> Points(GameObject& step) {
        std::vector<FocusPoint*> points;
        GameObject* group = Child(step, "Focus");
        for (int i = 0; i < group->GetTransform().ChildCount(); ++i)
            points.push_back(
                group->GetTransform().GetChild(i)->GetGameObject().GetComponent<FocusPoint>());
        return points;
    }
    static Vector2 Screen(Vector3 world) { return Camera::Main()->WorldToScreen(world); }
    // Where the finger goes so that the tool's touching part lands on `world`.
    static Vector2 FingerFor(GameObject& tool, Vector3 world) {
        const Vector2 reach = tool.GetComponent<Collider2D>()->Offset();
        return Screen(Vector3(world.x - reach.x, world.y - reach.y, 0));
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& line : JsonLines::ReadAll("analytics.jsonl"))
            if (line.contains("event")) names.push_back(line["event"].get<std::string>());
        return names;
    }
    // The game's sound manager with its clips; the audio loader goes with the fixture.
    SFXManager* LoadSounds() {
        AssetLoaders::Register("audio", {".wav"}, [](const std::filesystem::path& file) {
            return AssetLoaders::Result{AudioClip::Load(file.string()), {}};
        });
        soundsLoaded_ = true;
        return Resources::Load<Template>("Prefabs/Managers/SFXManager")
            ->Instantiate()
            ->GetComponent<SFXManager>();
    }
    // A finishing step moves the play on a second later, logs its event once and is replaced.
    void ExpectMovesOnAfterASecond(int index, const std::string& event,
                                   const Ref<GameObject>& step) {
        Seconds(0.9f);
        EXPECT_EQ(UserData::CurrentStep(), index);
        Seconds(0.2f);
        EXPECT_EQ(UserData::CurrentStep(), index + 1);
        const auto events = Events();
        EXPECT_EQ(std::count(events.begin(), events.end(), event), 1);
        Frames(1);
        EXPECT_FALSE(step) << "the step object is replaced";
    }
    int Vibrations() const { return static_cast<int>(device_->vibrations.size()); }
    // A press or a lift as the platform delivers it: in the next frame's input phase, so that
    // frame sees it as pressed or released (the frame forgets a call made between frames).
    void PressAt(Vector2 at) {
        pending_.push_back([at] { Input::PointerDown(at); });
    }
    void LiftAt(Vector2 at) {
        pending_.push_back([at] { Input::PointerUp(at); });
    }

    RecordingDeviceServices* device_ = nullptr;
    std::vector<std::function<void()>> pending_;
    bool soundsLoaded_ = false;
};

}  // namespace vb::test
