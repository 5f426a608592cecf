#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/content/EngineContentTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "game/content/GameContentTypes.h"
#include "game/play/StepHint.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb {

// The face cream's own hint, alone under an object of the step's name, on a small screen; its
// drawings load as plain blue so the plate shows where it is drawn.
class StepHintPixelsTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        if (IsSkipped()) return;
        EngineContentTypes::Register(TypeRegistry::Global());
        GameContentTypes::Register();
        LoadEverySpriteAs(BLUE);
        std::ifstream in(std::string(VB_SOURCE_DIR) + "/content/Steps/Care/FaceCream.json");
        nlohmann::json step = nlohmann::json::parse(in), hint;
        for (const auto& child : step["children"])
            if (child.value("name", "") == "Hint") hint = child;
        // The drawings it names need only be there: they load as blue.
        std::filesystem::create_directories(dir.Path() / "content" / "Sprites" / "UI");
        for (const char* name : {"ToastPlate", "TutorialHand"})
            std::ofstream(dir.Path() / "content" / "Sprites" / "UI" / (std::string(name) + ".svg"))
                << "<svg/>";
        std::ofstream(dir.Path() / "content" / "HintOnly.json")
            << nlohmann::json{{"name", "FaceCream"}, {"children", {hint}}}.dump();
        Resources::SetRoot(dir.Path() / "content");
        ASSERT_TRUE(Prefs::Open(dir.Path()));
        engine->Scenes().LoadScene("Hint");
        MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
        InputCapture::SetCaptured(false);
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Prefs::Close();
        Resources::SetRoot(Resources::DefaultRoot());
        SceneRenderTest::TearDown();
    }

    // The share of blue pixels along the plate's middle row: 430 reference pixels above the
    // bottom of the screen, 900 wide, a tenth of that here.
    float BlueOnThePlate() {
        const RgbaImage screen = Screen();
        int blue = 0, all = 0;
        for (int x = 54 - 40; x <= 54 + 40; ++x, ++all) {
            const uint8_t* p = screen.At(x, 192 - 43 - 5);
            blue += p[2] > 200 && p[0] < 60 && p[1] < 60 ? 1 : 0;
        }
        return static_cast<float>(blue) / static_cast<float>(all);
    }

    TempDir dir;
};

TEST_F(StepHintPixelsTest, ThePlateIsDrawnOnTheFirstVisitAndGoneAfterTheFirstTouch) {
    auto tmpl = Resources::Load<Template>("HintOnly");
    ASSERT_TRUE(tmpl);
    tmpl->Instantiate();
    Frames(40);  // popped in
    EXPECT_GT(BlueOnThePlate(), 0.8f);
    Input::PointerDown({540, 600});
    Frames(2);
    EXPECT_LT(BlueOnThePlate(), 0.05f);
    Input::PointerUp({540, 600});
}

}  // namespace vb
