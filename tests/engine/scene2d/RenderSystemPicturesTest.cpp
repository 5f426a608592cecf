/*
 * Checks that the render system finds the vector drawings a view will need and has them made
 * ahead, at the density the view shows them. A collecting call fills a PictureSet from a root, a
 * camera or a canvas; repeated Advance calls then bring the drawings in until IsDone. The tests
 * ask the VectorArt itself, through IsReady and Density, what was made. Density is pixel height
 * over view height: the 192-pixel screen over a camera of size 9.6, so 19.2 units, gives 10 pixels
 * a unit.
 */
#include <functional>
#include <memory>
#include <string>

#include "engine/render/ArtRect.h"
#include "engine/render/PictureSet.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VectorArt.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"

namespace vb {

namespace {
const std::string RED_BOX = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                            R"(<rect width="100" height="100" fill="#ff0000"/></svg>)";
// One world unit wide and twenty tall: tiled at the densities of a close view.
const std::string TALL_BOX =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" )"
    R"(height="2000"><rect width="100" height="2000" fill="#00ff00"/></svg>)";

// Runs `action` in its first update, as a screen change does inside a frame.
class OnceInUpdate : public Component {
public:
    std::function<void()> action;

protected:
    void OnUpdate() override {
        // The action is taken out and the member cleared before the call, so later updates find it
        // empty.
        if (action) std::exchange(action, nullptr)();
    }
};
}  // namespace

// Under the standard camera (10 pixels a world unit): vector sprites of one world unit.
class RenderSystemPicturesTest : public SceneRenderTest {
protected:
    std::shared_ptr<const Sprite> VectorSprite(const std::string& name) {
        Sprite sprite;
        sprite.art = std::make_shared<VectorArt>(Renderer(), name, RED_BOX, Vector2(100, 100));
        sprite.size = {1, 1};
        return std::make_shared<const Sprite>(sprite);
    }
    // The 100 x 2000 drawing has the same 1:20 shape as its world size, so a fraction of the
    // drawing's height is the same fraction of the sprite's 20 units.
    std::shared_ptr<const Sprite> TallSprite(const std::string& name) {
        Sprite sprite;
        sprite.art = std::make_shared<VectorArt>(Renderer(), name, TALL_BOX, Vector2(100, 2000));
        sprite.size = {1, 20};
        return std::make_shared<const Sprite>(sprite);
    }
    // Advances without running engine frames, so no drawing gets made by being drawn in between.
    // The cap of 20 turns a set that never finishes into a failed check instead of an endless
    // loop.
    static void BringIn(PictureSet& set) {
        set.Start();
        for (int frame = 0; frame < 20 && !set.IsDone(); ++frame) set.Advance();
        EXPECT_TRUE(set.IsDone());
    }
};

TEST_F(RenderSystemPicturesTest, CollectsWhatTheCamerasWouldDrawOfTheRootAtItsDensity) {
    engine->Scenes().LoadScene("Pictures");
    MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
    GameObject& root = GameObject::Create("Root");
    // The scale multiplies the density: 10 pixels a unit times 3 makes 30 for a sprite under the
    // root.
    root.GetTransform().SetLocalScale(Vector3::One() * 3);
    SpriteRenderer& inside =
        MakeSprite("Inside", VectorSprite("inside"), {0, 0, 0}, &root.GetTransform());
    MakeSprite("OffScreen", VectorSprite("off"), {40, 0, 0}, &root.GetTransform());
    SpriteRenderer& outside = MakeSprite("Outside", VectorSprite("outside"), {2, 2, 0});
    EXPECT_FLOAT_EQ(renderSystem->WorldDensity(), 10);

    PictureSet set;
    renderSystem->CollectPictures(root, set);
    ASSERT_EQ(set.Size(), 1u) << "off the screen or outside the root: not collected";
    // Start has to come before the frame: a started set holds its drawings back, so Inside stays
    // undrawn while it waits.
    set.Start();
    Frames();
    EXPECT_TRUE(PixelNear(Screen(), PxX(0), PxY(0), GREY)) << "held until the set brings it";
    // Inside spans -1.5 to 1.5 once scaled and Outside 1.5 to 2.5, so the point at 2.2 can only
    // show Outside.
    EXPECT_TRUE(PixelNear(Screen(), PxX(2.2f), PxY(2.2f), RED)) << "the rest draws as ever";
    set.Advance();
    EXPECT_FALSE(set.IsDone()) << "the first frame only asks";
    set.Advance();
    EXPECT_TRUE(set.IsDone());
    EXPECT_TRUE(inside.GetSprite()->art->IsReady(30)) << "three times the camera's density";
    EXPECT_FALSE(outside.GetSprite()->art->IsReady(30));
    Frames();
    EXPECT_TRUE(PixelNear(Screen(), PxX(0), PxY(0), RED));
}

TEST_F(RenderSystemPicturesTest, CollectsWhatTheMainCameraWouldDrawAtAPoseNotOnTheScreen) {
    engine->Scenes().LoadScene("Ahead");
    MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
    GameObject& root = GameObject::Create("Root");
    SpriteRenderer& here =
        MakeSprite("Here", VectorSprite("here"), {0, 0, 0}, &root.GetTransform());
    SpriteRenderer& there =
        MakeSprite("There", VectorSprite("there"), {30, 0, 0}, &root.GetTransform());
    // Draws Here once at the live camera's density, so the last check can tell whether collecting
    // for the pose changed it. There lies outside this view.
    Frames();
    const float drawnNow = here.GetSprite()->art->Density();
    ASSERT_GT(drawnNow, 0);

    // Twice as close, over there: 20 pixels a unit.
    const CameraPose pose{{30, 0}, 4.8f};
    EXPECT_FLOAT_EQ(renderSystem->WorldDensityAt(pose), 20);
    PictureSet set;
    renderSystem->CollectPicturesAt(root, pose, set);
    ASSERT_EQ(set.Size(), 1u) << "only what the view at the pose sees";
    BringIn(set);
    const std::shared_ptr<VectorArt>& art = there.GetSprite()->art;
    EXPECT_TRUE(art->IsReady(20));
    EXPECT_FALSE(art->IsReady(40)) << "made at the pose's density, no denser";
    EXPECT_FLOAT_EQ(here.GetSprite()->art->Density(), drawnNow) << "the view of now is left alone";
}

TEST_F(RenderSystemPicturesTest, ACameraRenderedOnRequestIsGatheredAtItsTargetsDensity) {
    engine->Scenes().LoadScene("Photo");
    MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
    // Off until the photo is taken; into a target twice the screen's height over half its
    // view: 40 pixels a unit.
    Camera& lens = MakeCamera("Lens", 4.8f, {30, 0, -10}, GREY);
    lens.GetGameObject().SetActive(false);
    SpriteRenderer& posed = MakeSprite("Posed", VectorSprite("posed"), {30, 0, 0});
    MakeSprite("OnScreen", VectorSprite("on screen"), {0, 0, 0});
    Frames();

    PictureSet set;
    // The size is passed instead of a texture: 384 pixels over 9.6 units gives 40 a unit. The lens
    // is still inactive and is gathered all the same.
    renderSystem->CollectTargetPictures(lens, W, 2 * H, set);
    ASSERT_EQ(set.Size(), 1u) << "only what the lens sees";
    EXPECT_EQ(lens.TargetTexture(), nullptr) << "the size was only borrowed";
    BringIn(set);
    const std::shared_ptr<VectorArt>& art = posed.GetSprite()->art;
    EXPECT_TRUE(art->IsReady(40));
    EXPECT_FALSE(art->IsReady(80)) << "no denser than the target shows it";

    // The render itself then only draws.
    const int64_t askedBefore = VectorArt::AskedWhileDrawing();
    auto target = std::make_shared<RenderTexture>(Renderer(), W, 2 * H);
    lens.SetTargetTexture(target);
    renderSystem->RenderCamera(lens, Device());
    // The counter is static and may already hold requests from earlier draws, so only its change
    // across the render is checked.
    EXPECT_EQ(VectorArt::AskedWhileDrawing(), askedBefore);
    auto pixels = target->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(PixelNear(*pixels, W / 2, H, RED));
    lens.SetTargetTexture(nullptr);
}

TEST_F(RenderSystemPicturesTest, AViewAheadAsksOnlyItsTilesAndAGlideThereEveryViewsTiles) {
    engine->Scenes().LoadScene("Tiles");
    MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
    // 200 pixels a unit, on the middle of the tall drawing.
    const CameraPose wide{{0, 0}, 9.6f};
    const CameraPose close{{0, 0}, 0.48f};
    // The sprite is 20 units tall around y 0, so 0.47 to 0.53 covers y -0.6 to 0.6, a little more
    // than the 0.48 the close view reaches each way.
    const ArtRect middle{0, 0.47f, 1, 0.53f};
    // This tenth lies 8 to 10 units from the middle: far outside the close view, but partly inside
    // the wide one, which reaches 9.6.
    const ArtRect top{0, 0, 1, 0.1f};
    struct Case {
        const char* name;
        bool glide;
        bool topMade;
    };
    const Case cases[] = {{"the close view alone", false, false},
                          {"the glide from the wide view", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = GameObject::Create(c.name);
        SpriteRenderer& tall =
            MakeSprite("Tall", TallSprite(c.name), {0, 0, 0}, &root.GetTransform());
        // No frame runs: only what is asked ahead is there.
        PictureSet set;
        // Both branches end at the close view. The glide also needs tiles at the close density for
        // what is seen on the way, so the top is made too; the close view alone leaves it out.
        if (c.glide)
            renderSystem->CollectGlidePictures(root, wide, close, set);
        else
            renderSystem->CollectPicturesAt(root, close, set);
        BringIn(set);
        const std::shared_ptr<VectorArt>& art = tall.GetSprite()->art;
        ASSERT_TRUE(art->IsTiledAt(200));
        EXPECT_TRUE(art->IsReady(200, middle));
        EXPECT_EQ(art->IsReady(200, top), c.topMade);
        EXPECT_FALSE(art->IsReady(400, middle)) << "nothing denser than the close view's";
        GameObject::DestroyImmediate(root);
    }
}

TEST_F(RenderSystemPicturesTest, TheScreenBeforeIsLetGoBeforeTheNewSetComesIn) {
    engine->Scenes().LoadScene("Change");
    MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
    SpriteRenderer& before = MakeSprite("Before", VectorSprite("before"), {0, 0, 0});
    // Holding a shared pointer keeps the art object alive after its sprite is destroyed, so its
    // density can still be read.
    std::shared_ptr<VectorArt> beforeArt = before.GetSprite()->art;
    Frames();
    ASSERT_GT(beforeArt->Density(), 0);

    // In one frame the old screen goes and the new one is built and gathered.
    GameObject& root = GameObject::Create("Root");
    SpriteRenderer& after =
        MakeSprite("After", VectorSprite("after"), {0, 0, 0}, &root.GetTransform());
    std::shared_ptr<VectorArt> afterArt = after.GetSprite()->art;
    after.GetGameObject().SetActive(false);
    PictureSet set;
    // The action captures locals by reference and runs within the Frames() call below, while they
    // are alive. The new sprite is turned on before collecting, since one that is off would not be
    // drawn and so not gathered.
    GameObject::Create("Changer").AddComponent<OnceInUpdate>().action = [&] {
        GameObject::Destroy(before.GetGameObject());
        VectorArt::ReleaseUnusedSoon();
        after.GetGameObject().SetActive(true);
        renderSystem->CollectPictures(root, set);
        set.Start();
    };
    Frames();
    ASSERT_EQ(set.Size(), 1u);
    // Unlike BringIn, this runs an engine frame after each step, so the order of letting go and
    // bringing in is watched across frames.
    for (int frame = 0; frame < 10 && !set.IsDone(); ++frame) {
        set.Advance();
        // The old density only has to be 0 once the new drawing exists; before that, either state
        // passes.
        if (afterArt->Density() > 0) {
            EXPECT_EQ(beforeArt->Density(), 0) << "the old picture is gone first, frame " << frame;
        }
        Frames();
    }
    EXPECT_TRUE(set.IsDone());
    EXPECT_TRUE(PixelNear(Screen(), PxX(0), PxY(0), RED)) << "the new screen is drawn";
}

TEST_F(RenderSystemPicturesTest, CollectsTheVectorImagesOfAScreenCanvasUnderTheRoot) {
    engine->Scenes().LoadScene("Interface");
    MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
    GameObject& root = GameObject::Create("Root");
    GameObject& canvas = GameObject::Create("Canvas", &root.GetTransform());
    canvas.AddComponent<Canvas>();
    GameObject& icon =
        RectTransform::CreateChild("Icon", canvas, {0, 0}, {200, 100}).GetGameObject();
    Image& image = icon.AddComponent<Image>();
    image.SetSprite(*VectorSprite("icon"));
    GameObject& hidden =
        RectTransform::CreateChild("Hidden", canvas, {0, 300}, {200, 100}).GetGameObject();
    Image& clear = hidden.AddComponent<Image>();
    clear.SetSprite(*VectorSprite("clear"));
    clear.SetAlpha(0);

    PictureSet set;
    renderSystem->CollectPictures(root, set);
    EXPECT_EQ(set.Size(), 1u) << "a transparent image draws nothing and asks for nothing";
    set.Advance();
    EXPECT_FALSE(set.IsDone()) << "the first frame only asks";
    set.Advance();
    EXPECT_TRUE(set.IsDone());
    EXPECT_GT(image.GetSprite().art->Density(), 0);
    EXPECT_EQ(clear.GetSprite().art->Density(), 0);
}

TEST_F(RenderSystemPicturesTest, AViewTurnedOffIsGatheredAsShownOnlyWhenAskedAtItsShownDensity) {
    engine->Scenes().LoadScene("Interface");
    MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
    GameObject& view = GameObject::Create("View");
    GameObject& canvas = GameObject::Create("Canvas", &view.GetTransform());
    canvas.AddComponent<Canvas>();
    GameObject& panel =
        RectTransform::CreateChild("Panel", canvas, {0, 0}, {300, 200}).GetGameObject();
    panel.AddComponent<Image>().SetSprite(*VectorSprite("panel"));
    GameObject& off = RectTransform::CreateChild("Off", panel, {0, 0}, {100, 100}).GetGameObject();
    off.AddComponent<Image>().SetSprite(*VectorSprite("off"));
    // Off is switched off itself, while Panel is off only through its ancestor View. That
    // difference decides what gathering ahead takes.
    off.SetActive(false);
    view.SetActive(false);

    PictureSet asItIs;
    EXPECT_FALSE(Canvas::AddScreenPictures(panel, asItIs)) << "a view turned off draws nothing";
    EXPECT_EQ(asItIs.Size(), 0u);
    PictureSet ahead;
    // With the third argument true, switched-off ancestors of the part count as shown, while a
    // child with its own switch off is still skipped: Panel is taken, Off is not.
    EXPECT_TRUE(Canvas::AddScreenPictures(panel, ahead, true));
    ahead.Start();
    EXPECT_EQ(ahead.Size(), 1u) << "what stays off under the part is left out";
    EXPECT_FALSE(view.ActiveSelf()) << "gathering turns nothing on";

    view.SetActive(true);
    PictureSet shown;
    EXPECT_TRUE(Canvas::AddScreenPictures(panel, shown));
    shown.Start();
    ASSERT_EQ(shown.Size(), 1u);
    // Both sets hold the same drawing, so equal bytes mean an equal pixel size: the density worked
    // out while the view was off matches the live one.
    EXPECT_EQ(ahead.TotalBytes(), shown.TotalBytes()) << "made at the density it is drawn at";
}

}  // namespace vb
