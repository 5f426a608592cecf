/*
 * Checks that a popup holds back its fade-in until its pictures are ready, using real rendering
 * and a popup built in code. SetUp() draws a backdrop outside the popup and leaves the popup's own
 * panel hidden, so the panel's picture is still unrequested when a test begins. FadeInWhenReady()
 * then asks for it, frames let it arrive, and only after that may the panel become visible.
 */
#include <memory>
#include <string>

#include "engine/core/InputCapture.h"
#include "engine/render/VectorArt.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Popup.h"
#include "game/ui/UIManager.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"

namespace vb {

namespace {
const std::string RED_BOX = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">)"
                            R"(<rect width="60" height="60" fill="#ff0000"/></svg>)";

// A popup wired by hand: a dimming mask and a panel with one picture.
class WiredPopup : public Popup {
public:
    // Fills the references inherited from Popup directly, since no template is loaded here to do
    // it.
    void Wire(Image& mask, CanvasGroup& panel) {
        _mask = Ref<Image>(mask);
        _panel = Ref<CanvasGroup>(panel);
    }
};
}  // namespace

class PopupPicturesTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        // Without an engine nothing can be built, so the pointers below stay null.
        if (!engine) return;
        engine->Scenes().LoadScene("Popup");
        MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        backdrop = &Picture("Backdrop", *canvas, {0, 60});
        GameObject& root =
            RectTransform::CreateChild("Popup", *canvas, {0, 0}, {W, H}).GetGameObject();
        popup = &root.AddComponent<WiredPopup>();
        Image& mask = Picture("Mask", root, {0, 0});
        GameObject& panelObject =
            RectTransform::CreateChild("Panel", root, {0, 0}, {60, 60}).GetGameObject();
        panel = &panelObject.AddComponent<CanvasGroup>();
        panelImage = &Picture("Face", panelObject, {0, 0});
        popup->Wire(mask, *panel);
        // Leaves the panel hidden at scale 0, the state from which the tests start. The capture
        // flag is shared by the whole program, so it is cleared as well.
        popup->Reset();
        InputCapture::SetCaptured(false);
    }

    Image& Picture(const std::string& name, GameObject& parent, Vector2 centre) {
        Image& image = RectTransform::CreateChild(name, parent, centre, {60, 60})
                           .GetGameObject()
                           .AddComponent<Image>();
        Sprite sprite;
        // Every picture gets its own VectorArt even though the drawing is the same, so the
        // backdrop being drawn says nothing about the panel's picture.
        sprite.art = std::make_shared<VectorArt>(Renderer(), name, RED_BOX, Vector2(60, 60));
        sprite.size = {0.6f, 0.6f};  // drawn 60 pixels wide: its own size
        image.SetSprite(sprite);
        return image;
    }
    const std::shared_ptr<VectorArt>& PanelArt() const { return panelImage->GetSprite().art; }

    GameObject* canvas = nullptr;
    Image* backdrop = nullptr;
    WiredPopup* popup = nullptr;
    CanvasGroup* panel = nullptr;
    Image* panelImage = nullptr;
};

TEST_F(PopupPicturesTest, ThePanelIsAskedForAtItsShownPoseAndOnScreenOnlyOnceItIsIn) {
    Frames(2);  // what was on the screen before has its pictures
    ASSERT_GT(backdrop->GetSprite().art->Density(), 0);
    ASSERT_EQ(PanelArt()->Density(), 0) << "a hidden panel draws and asks nothing";
    // This count belongs to the class, not to one picture. It is taken after the backdrop was
    // drawn, so any later rise would mean that a picture was first requested during drawing.
    const int64_t askedWhenDrawn = VectorArt::AskedWhileDrawing();

    popup->FadeInWhenReady();
    EXPECT_TRUE(popup->IsWaitingForPictures()) << "asked at its shown pose, not its start pose";
    EXPECT_FALSE(popup->IsAllowClick()) << "no taps while it waits";
    int frames = 0;
    // The limit of 30 frames makes a popup that never starts its fade-in fail at the check below
    // instead of looping forever.
    for (; frames < 30 && panel->Alpha() <= 0; ++frames) {
        EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 0)
            << "still hidden, frame " << frames;
        Frames();
    }
    ASSERT_GT(panel->Alpha(), 0) << "the fade-in started";
    // If the fade-in started at once, the loop would prove nothing about waiting.
    EXPECT_GT(frames, 1) << "the pictures took a few frames to come in";
    EXPECT_TRUE(PanelArt()->IsReady(100)) << "on the GPU by its first shown frame";
    EXPECT_EQ(VectorArt::AskedWhileDrawing(), askedWhenDrawn) << "nothing was asked when drawn";
    Frames(30);
    EXPECT_TRUE(popup->IsAllowClick());
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
}

TEST_F(PopupPicturesTest, APopupWhosePicturesAreThereFadesInAtOnce) {
    // The first showing brings the pictures in, and the hide then leaves the object inactive with
    // its pictures kept.
    popup->FadeInWhenReady();
    Frames(30);
    ASSERT_TRUE(PanelArt()->IsReady(100));
    popup->OnHide([] {});
    Frames(30);
    ASSERT_FALSE(popup->GetGameObject().ActiveSelf());

    popup->GetGameObject().SetActive(true);
    popup->FadeInWhenReady();
    // No frame runs after the request, so the popup must have decided at once: the panel already
    // stands at 1.5, where the fade-in begins, and not at the hidden scale of 0.
    EXPECT_FALSE(popup->IsWaitingForPictures());
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.5f) << "the fade-in's start pose";
}

TEST_F(PopupPicturesTest, HiddenWhileItWaitsThePopupDropsItsPicturesAndTakesTapsAgain) {
    popup->FadeInWhenReady();
    ASSERT_TRUE(popup->IsWaitingForPictures());
    // Switches the object off directly, without OnHide(), so the popup itself must give up the
    // wait and unlock its taps.
    popup->GetGameObject().SetActive(false);
    EXPECT_FALSE(popup->IsWaitingForPictures());
    EXPECT_TRUE(popup->IsAllowClick());
    // Long enough for the pictures to arrive in the first test, so a fade-in left pending would
    // show up here.
    Frames(30);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0) << "no fade-in after all";
}

}  // namespace vb
