#include <fstream>
#include <memory>

#include "engine/content/EngineContentTypes.h"
#include "engine/content/Template.h"
#include "engine/render/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AppPaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameContentTypes.h"
#include "game/steps/finale/PhotoFiles.h"
#include "game/ui/DollCelebration.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb {

// The celebration's own template on a small screen, every drawing of it loaded as plain white,
// over a red photo file: red where the frame's window is means the photo is drawn there.
class DollCelebrationPixelsTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        if (IsSkipped()) return;
        EngineContentTypes::Register(TypeRegistry::Global());
        GameContentTypes::Register();
        Resources::SetRoot(Resources::DefaultRoot());
        LoadEverySpriteAs(Color(1, 1, 1, 1));
        AppPaths::SetDataDir(dir.Path().string());
        std::filesystem::create_directories(PhotoFiles::Folder());
        engine->Scenes().LoadScene("Celebration");
        MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
        GameObject& ui = GameObject::Create("UI");
        RectTransform::Of(ui);
        ui.AddComponent<Canvas>();
        CanvasScaler& scaler = ui.AddComponent<CanvasScaler>();
        scaler.SetMode(ScaleMode::SCALE_WITH_SCREEN_SIZE);
        scaler.SetReferenceResolution({1080, 1920});
        canvas = &ui;
    }
    void TearDown() override {
        Resources::SetRoot(Resources::DefaultRoot());
        SceneRenderTest::TearDown();
    }

    static void WriteRedPhoto(int n) {
        RgbaImage image(72, 98);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) image.Set(x, y, Color(1, 0, 0, 1));
        const auto bytes = ImageCodec::EncodeJpeg(image, 75);
        std::ofstream(PhotoFiles::PathOf(n), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // Shows the celebration of photo `photo`, settled; the share of red pixels in the middle of
    // the frame's window.
    float RedInTheFrame(int photo) {
        auto tmpl = Resources::Load<Template>(DollCelebration::TEMPLATE);
        EXPECT_TRUE(tmpl);
        if (!tmpl) return -1;
        GameObject* object = tmpl->Instantiate(&canvas->GetTransform());
        DollCelebration* celebration = object->GetComponent<DollCelebration>();
        celebration->SetPhoto(photo);
        EXPECT_EQ(celebration->HasPhoto(), celebration->PhotoSize() != Vector2());
        Frames(60);  // faded and popped in
        const RgbaImage screen = Screen();
        // The window: 434 x 591 reference pixels, its centre 110 above the screen's, a tenth
        // of that here; its inner part, clear of the frame's edge.
        int red = 0, all = 0;
        for (int y = 96 - 11 - 20; y <= 96 - 11 + 20; y += 2)
            for (int x = 54 - 14; x <= 54 + 14; x += 2) {
                const uint8_t* p = screen.At(x, y);
                red += p[0] > 190 && p[1] < 90 && p[2] < 90 ? 1 : 0;
                ++all;
            }
        GameObject::DestroyImmediate(*object);
        return static_cast<float>(red) / static_cast<float>(all);
    }

    TempDir dir;
    GameObject* canvas = nullptr;
};

TEST_F(DollCelebrationPixelsTest, ThePhotoIsDrawnInTheFrameAndAMissingOneLeavesItEmpty) {
    WriteRedPhoto(4);
    EXPECT_GT(RedInTheFrame(4), 0.9f);
    EXPECT_LT(RedInTheFrame(5), 0.05f);
}

}  // namespace vb
