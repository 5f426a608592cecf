#include "game/play/CameraFocus.h"

#include <memory>

#include "engine/content/EngineContentTypes.h"
#include "engine/core/Transform.h"
#include "engine/device/DesktopDeviceServices.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/Camera.h"
#include "engine/storage/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenInsets.h"
#include "game/content/GameContentTypes.h"
#include "support/EngineFixture.h"

namespace vb::test {

using Focus = Configs::CAMERA_FOCUS;

// The game's main camera template on a pretend device screen.
class CameraFocusTest : public EngineFixture {
protected:
    CameraFocusTest() {
        EngineContentTypes::Register(TypeRegistry::Global());
        GameContentTypes::Register();
    }
    ~CameraFocusTest() override {
        DeviceServices::Install(std::make_unique<RecordingDeviceServices>());
    }
    CameraFocus& MakeCamera(Vector2 screen) {
        DesktopDeviceOptions options;
        options.screenSize = screen;
        DeviceServices::Install(std::make_unique<DesktopDeviceServices>(options));
        auto tmpl = Resources::Load<Template>("Prefabs/MainCamera");
        EXPECT_TRUE(tmpl);
        GameObject* object = tmpl->Instantiate();
        camera = object->GetComponent<Camera>();
        return *object->GetComponent<CameraFocus>();
    }
    Vector3 Position() const { return camera->GetTransform().Position(); }

    LogCapture logs;
    Camera* camera = nullptr;
};

TEST_F(CameraFocusTest, ArtIsDrawnForTheFramingTheCameraGlidesToAndAtRestForItsOwn) {
    CameraFocus& focus = MakeCamera({1080, 1920});
    // In, further in, out to the widest, in again: each glide draws for where it goes.
    const Focus cases[] = {Focus::FACE, Focus::CHEEK, Focus::CENTER, Focus::HEAD, Focus::BODY};
    for (Focus f : cases) {
        SCOPED_TRACE(static_cast<int>(f));
        const CameraPose pose = focus.PoseOf(f, false);
        focus.FocusCamera(f, false);
        Frames(2, 0.25f);
        ASSERT_TRUE(focus.IsFocusing());
        EXPECT_FLOAT_EQ(camera->ArtOrthographicSize(), pose.orthographicSize);
        EXPECT_FLOAT_EQ(camera->ZoomAhead(), camera->OrthographicSize() / pose.orthographicSize);
        Frames(2, 0.25f);
        ASSERT_FALSE(focus.IsFocusing());
        EXPECT_FLOAT_EQ(camera->ZoomAhead(), 1) << "at rest: the framing's own density";
        EXPECT_EQ(camera->Pose().position, pose.position);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), pose.orthographicSize);
    }
}

TEST_F(CameraFocusTest, APoseAheadIsWhereTheCameraComesToRest) {
    struct Case {
        const char* name;
        Vector2 screen;
        bool catalog;
    };
    const Case cases[] = {{"design phone", {1080, 1920}, false},
                          {"tall phone", {1080, 2340}, false},
                          {"tablet with catalog", {1536, 2048}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas::SetScreenSize(c.screen);
        CameraFocus& focus = MakeCamera(c.screen);
        focus.SetCatalogShown(c.catalog);
        const CameraPose ahead = focus.PoseOf(Focus::HEAD, c.catalog);
        focus.FocusCamera(Focus::HEAD, true);
        EXPECT_EQ(camera->Pose().position, ahead.position);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), ahead.orthographicSize);
        EXPECT_EQ(focus.TargetPose().position, ahead.position);
        GameObject::DestroyImmediate(focus.GetGameObject());
        CameraFocus::Reset();
    }
    Canvas::SetScreenSize({1080, 1920});
}

TEST_F(CameraFocusTest, ScreensWiderThanNineBySixteenSeeMore) {
    struct Case {
        Vector2 screen;
        float offset;
    };
    const Case cases[] = {{{1080, 1920}, 0}, {{1536, 2048}, 1.5f}, {{1080, 2340}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.x);
        CameraFocus& focus = MakeCamera(c.screen);
        EXPECT_FLOAT_EQ(focus.Offset(), c.offset);
        EXPECT_EQ(focus.CurrentFocus(), Focus::BODY);
        focus.FocusCamera(Focus::FACE, true);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), focus.Framing(Focus::FACE).z + c.offset);
        GameObject::DestroyImmediate(focus.GetGameObject());
        CameraFocus::Reset();
    }
    // A camera with every framing says nothing: no raw numbers in the log.
    EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front();
}

TEST_F(CameraFocusTest, GlidesForOneSecondWithAnEaseInAndOut) {
    CameraFocus& focus = MakeCamera({1080, 1920});
    const Vector3 start = Position();
    const float startSize = camera->OrthographicSize();
    const Vector3 face = focus.Framing(Focus::FACE);
    focus.FocusCamera(Focus::FACE, false);
    EXPECT_EQ(Position(), start);  // nothing moves before the next frame
    const std::pair<int, float> cases[] = {{1, 0.15625f}, {2, 0.5f}, {3, 0.84375f}};
    int frames = 0;
    for (const auto& [frame, s] : cases) {
        SCOPED_TRACE(frame);
        Frames(frame - frames, 0.25f);
        frames = frame;
        EXPECT_NEAR(Position().y, start.y + (face.y - start.y) * s, 1e-4);
        EXPECT_NEAR(camera->OrthographicSize(), startSize + (face.z - startSize) * s, 1e-4);
        EXPECT_TRUE(focus.IsFocusing());
    }
    Frames(1, 0.25f);
    EXPECT_FALSE(focus.IsFocusing());
    EXPECT_EQ(Position(), Vector3(face.x, face.y, -10));
    EXPECT_EQ(camera->OrthographicSize(), face.z);
}

TEST_F(CameraFocusTest, ANewRequestMidGlideStartsFromWhereTheCameraIs) {
    CameraFocus& focus = MakeCamera({1080, 1920});
    focus.FocusCamera(Focus::FACE, false);
    Frames(2, 0.25f);
    const Vector3 halfway = Position();
    focus.FocusCamera(Focus::BODY, false);
    Frames(2, 0.25f);
    const Vector3 body = focus.Framing(Focus::BODY);
    // Half a second into the new glide: halfway between the intermediate point and BODY.
    EXPECT_NEAR(Position().y, halfway.y + (body.y - halfway.y) * 0.5f, 1e-4);
    Frames(1, 0.25f);
    EXPECT_TRUE(focus.IsFocusing());
    Frames(1, 0.25f);
    EXPECT_FALSE(focus.IsFocusing());
    EXPECT_EQ(Position(), Vector3(body.x, body.y, -10));
}

TEST_F(CameraFocusTest, TheCurrentFramingIsIgnoredEvenAfterTheCameraMoved) {
    CameraFocus& focus = MakeCamera({1080, 1920});
    camera->GetTransform().SetPosition({4, 4, -10});
    focus.FocusCamera(Focus::BODY, false);
    focus.FocusCamera(Focus::BODY, true);
    Frames(5, 0.25f);
    EXPECT_EQ(Position(), Vector3(4, 4, -10));
    EXPECT_FALSE(focus.IsFocusing());
}

}  // namespace vb::test

namespace vb::test {

// A banner lifts the catalog by its height: the framing keeps its top edge and what stood just
// above the catalog still does, then all returns when the banner goes.
TEST_F(CameraFocusTest, ABannerKeepsTheFramingAboveTheLiftedCatalog) {
    CameraFocus& focus = MakeCamera({1080, 1920});
    focus.FocusCamera(Focus::BODY_SHRINK, true);
    const Vector3 catalogTop = camera->ScreenToWorld({540, 1920 - CameraFocus::BOTTOM_BAR});
    const Vector3 top = camera->ScreenToWorld({540, 0});
    ScreenInsets::SetBottom(150);
    Seconds(1.2f);
    EXPECT_NEAR(camera->WorldToScreen(catalogTop).y, 1920 - CameraFocus::BOTTOM_BAR - 150, 0.5f);
    EXPECT_NEAR(camera->WorldToScreen(top).y, 0, 0.5f);
    ScreenInsets::SetBottom(0);
    Seconds(1.2f);
    EXPECT_NEAR(camera->WorldToScreen(catalogTop).y, 1920 - CameraFocus::BOTTOM_BAR, 0.5f);
}

}  // namespace vb::test

namespace vb::test {

// On a tablet a shown catalog, scaled with the screen's width, covers more of it: the framing
// keeps its top edge and takes in more, so what stood just above the catalog on the phone still
// does. A step without the catalog keeps the plain framing.
// The small items are chosen close up: each close-up shows where its items are worn (world
// boxes of the shared doll geometry, the largest item of the slot included) whole, between the
// top buttons and the catalog of the design phone, at least three times as large as the
// full-body view shows them.
TEST_F(CameraFocusTest, TheCloseUpsShowTheirItemsWholeAndLargeAboveTheCatalog) {
    struct Case {
        const char* name;
        Focus focus;
        Vector2 low, high;  // world corners of the items' box
    };
    const Case cases[] = {
        {"shoes", Focus::FEET, {-0.76f, -9.56f}, {0.76f, -8.4f}},
        {"necklaces and scarves", Focus::NECK, {-0.8f, 0.24f}, {0.8f, 2.55f}},
        {"bracelets on both wrists and a bag", Focus::WRISTS, {-2.2f, -4.5f}, {2.85f, -1.8f}},
        {"earrings down to big hoops", Focus::EAR, {2.04f, 3.4f}, {3.02f, 4.7f}},
    };
    constexpr float TOP_BUTTONS = 190;  // reference pixels of the home and setting buttons
    const float catalogTop = CameraFocus::DESIGN_SCREEN.y - CameraFocus::BOTTOM_BAR;
    CameraFocus& focus = MakeCamera({1080, 1920});
    focus.SetCatalogShown(true);
    const float bodyScale = 1 / focus.PoseOf(Focus::BODY_SHRINK, true).orthographicSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focus.FocusCamera(c.focus, true);
        for (const Vector2 corner : {c.low, c.high}) {
            const Vector2 p = camera->WorldToScreen(Vector3(corner.x, corner.y, 0));
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, CameraFocus::DESIGN_SCREEN.x);
            EXPECT_GE(p.y, TOP_BUTTONS);
            EXPECT_LE(p.y, catalogTop);
        }
        EXPECT_GE(1 / camera->OrthographicSize(), 3 * bodyScale);
    }
}

TEST_F(CameraFocusTest, ATabletKeepsWhatStoodAboveTheCatalogOnThePhoneInView) {
    CameraFocus& phone = MakeCamera({1080, 1920});
    phone.FocusCamera(Focus::BODY_SHRINK, true);
    const Vector3 catalogTop = camera->ScreenToWorld({540, 1920 - CameraFocus::BOTTOM_BAR});
    const Vector3 top = camera->ScreenToWorld({540, 0});
    GameObject::DestroyImmediate(phone.GetGameObject());
    CameraFocus::Reset();

    const Vector2 tablet{1440, 1920};  // the 1536 x 2048 screen's view
    Camera::SetReferenceSize(tablet);
    Canvas::SetScreenSize(tablet);
    CameraFocus& focus = MakeCamera({1536, 2048});
    focus.FocusCamera(Focus::BODY_SHRINK, true);
    const float bare = camera->OrthographicSize();
    EXPECT_FLOAT_EQ(bare, focus.Framing(Focus::BODY_SHRINK).z + focus.Offset());  // no catalog
    focus.SetCatalogShown(true);
    Seconds(1.2f);
    const float bar = CameraFocus::BOTTOM_BAR * tablet.x / 1080;
    // Both stay in view, between the top of the screen and the taller catalog (the wider
    // screen's offset lets a little more in).
    EXPECT_LE(camera->WorldToScreen(catalogTop).y, tablet.y - bar);
    EXPECT_GT(camera->WorldToScreen(catalogTop).y, tablet.y - bar - 60);
    EXPECT_GE(camera->WorldToScreen(top).y, 0);
    Camera::SetReferenceSize({1080, 1920});
}

}  // namespace vb::test

namespace vb::test {

// A tall phone sees the same width of the world as the phone the framings are made for (and
// more above and below), so a tool waiting near a side stays on the screen.
TEST_F(CameraFocusTest, ATallPhoneKeepsTheDesignsWidthInView) {
    CameraFocus& phone = MakeCamera({1080, 1920});
    phone.FocusCamera(Focus::FACE, true);
    const Vector3 left = camera->ScreenToWorld({0, 960});
    const Vector3 right = camera->ScreenToWorld({1080, 960});
    GameObject::DestroyImmediate(phone.GetGameObject());
    CameraFocus::Reset();

    const Vector2 tall{1080, 2340};
    Camera::SetReferenceSize(tall);
    Canvas::SetScreenSize(tall);
    CameraFocus& focus = MakeCamera(tall);
    focus.FocusCamera(Focus::FACE, true);
    EXPECT_NEAR(camera->WorldToScreen(left).x, 0, 0.5f);
    EXPECT_NEAR(camera->WorldToScreen(right).x, 1080, 0.5f);
    Camera::SetReferenceSize({1080, 1920});
}

}  // namespace vb::test
