#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "engine/device/DesktopDeviceServices.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/doll/DollController.h"
#include "game/play/CameraFocus.h"
#include "support/CaseName.h"
#include "tests/game/play/PlayTestSupport.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

// The completion screen of the real content, on the game's main camera and a pretend device
// screen with the view the app shapes like it (a tablet's view is wider, so the interface,
// scaled with the width, is larger against the doll).
struct ScreenCase {
    const char* name;
    Vector2 size;
    Vector2 view;
};
void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

class CompletionScreenTest : public PlayViewTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The title's drawing ends above the bottom of its picture: the tails' points lie at 232
    // of its 300 pixels.
    static constexpr float RIBBON_DRAWN_SHARE = 232.0f / 300.0f;

    ~CompletionScreenTest() override {
        DeviceServices::Install(std::make_unique<RecordingDeviceServices>());
        CameraFocus::Reset();
        Camera::SetReferenceSize({1080, 1920});
    }
    void UseScreen(const ScreenCase& screen) {
        Camera::SetReferenceSize(screen.view);
        Canvas::SetScreenSize(screen.view);
        DesktopDeviceOptions options;
        options.screenSize = screen.size;
        DeviceServices::Install(std::make_unique<DesktopDeviceServices>(options));
        auto tmpl = Resources::Load<Template>("Prefabs/MainCamera");
        ASSERT_TRUE(tmpl);
        camera = tmpl->Instantiate()->GetComponent<Camera>();
    }
    // Where a sprite renderer's picture lies on the screen, in reference pixels.
    UiRect OnScreen(const SpriteRenderer& renderer) const {
        const Sprite& sprite = *renderer.GetSprite();
        const Transform& t = renderer.GetTransform();
        const Vector3 at = t.Position();
        const Vector3 scale = t.LossyScale();
        const float left = at.x - sprite.pivot.x * sprite.size.x * scale.x;
        const float bottom = at.y - sprite.pivot.y * sprite.size.y * scale.y;
        const Vector2 a = camera->WorldToScreen({left, bottom, 0});
        const Vector2 b = camera->WorldToScreen(
            {left + sprite.size.x * scale.x, bottom + sprite.size.y * scale.y, 0});
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    // Where an element of the screen's canvas lies, in reference pixels: the canvas covers
    // the whole view, its origin at the centre, y up.
    UiRect Element(const std::string& path) const {
        GameObject* object = Find(path);
        EXPECT_TRUE(object) << path;
        if (!object) return {};
        Canvas::ForceUpdateCanvases();
        const RectTransform& rect = *object->GetComponent<RectTransform>();
        const Canvas& canvas = *rect.RootCanvas();
        const float perUnit = Camera::ReferenceSize().y / canvas.Size().y;
        const UiRect local = rect.Rect();
        UiRect out{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (Vector2 corner : {local.min, local.max, Vector2{local.min.x, local.max.y},
                               Vector2{local.max.x, local.min.y}}) {
            const Vector2 c = rect.LocalToCanvas().Apply(corner);
            const Vector2 p{(c.x + canvas.Size().x / 2) * perUnit,
                            (canvas.Size().y / 2 - c.y) * perUnit};
            out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
            out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
        }
        return out;
    }
    static bool Overlap(const UiRect& a, const UiRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    Camera* camera = nullptr;
};

TEST_P(CompletionScreenTest, TheTitleAndContinueButtonLeaveTheDollInView) {
    UseScreen(GetParam());
    Load();
    FinishStep();
    FinishStep();
    ASSERT_EQ(StepName(), "StepComplete");
    Seconds(3);  // framed, cheered, the button in place
    DollController& doll = *play->CurrentDoll();
    const UiRect head = OnScreen(*doll.HeadRenderer());
    const UiRect body = OnScreen(*doll.BodyRenderer());
    const UiRect title = Element("StepParent/StepComplete/Ribbon");
    const UiRect button = Element("StepParent/StepComplete/BtnContinue");
    // The whole doll on the screen, between the title above and the button below.
    EXPECT_GE(std::min(head.min.y, body.min.y), 0);
    EXPECT_LE(body.max.y, Camera::ReferenceSize().y);
    EXPECT_GE(body.min.x, 0);
    EXPECT_LE(body.max.x, Camera::ReferenceSize().x);
    EXPECT_FALSE(Overlap(head, title));
    EXPECT_FALSE(Overlap(head, button));
    EXPECT_LE(title.max.y, head.min.y);
    EXPECT_LE(body.max.y, button.min.y + 0.1f * body.Height());  // the shoes' soles at most
}

// Doll 0 as she arrives (the tallest look: wisps stand up from her messy hair) finishing her
// skin care: through the hops and the title's pop, nothing of her under the title's drawing.
TEST_P(CompletionScreenTest, TheDollsHopsStayClearOfTheTitle) {
    UseScreen(GetParam());
    UserData::SetCurrentStep(SequenceIndex("Perfume"));
    UserData::SetLatestStep(SequenceIndex("Perfume"));
    Load(0);
    FinishStep();
    ASSERT_EQ(StepName(), "StepComplete");
    GameObject& doll = play->CurrentDoll()->GetGameObject();
    const Transform& ribbon = Find("StepParent/StepComplete/Ribbon")->GetTransform();
    int framesShown = 0;
    float clearance = 1e9f;
    std::string closest;
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        if (ribbon.LocalScale().y <= 0) continue;
        ++framesShown;
        const UiRect title = Element("StepParent/StepComplete/Ribbon");
        const float drawnBottom = title.min.y + title.Height() * RIBBON_DRAWN_SHARE;
        for (SpriteRenderer* part : doll.GetComponentsInChildren<SpriteRenderer>()) {
            if (!part->GetSprite()) continue;
            const UiRect at = OnScreen(*part);
            if (at.max.x <= title.min.x || at.min.x >= title.max.x) continue;
            if (at.min.y - drawnBottom >= clearance) continue;
            clearance = at.min.y - drawnBottom;
            closest = part->GetGameObject().Name() + " at frame " + std::to_string(frame);
        }
    }
    EXPECT_GE(clearance, 0) << closest;
    EXPECT_GT(framesShown, 120);
}

INSTANTIATE_TEST_SUITE_P(Screens, CompletionScreenTest,
                         ::testing::Values(ScreenCase{"Phone", {1080, 1920}, {1080, 1920}},
                                           ScreenCase{"TallPhone", {1080, 2340}, {1080, 2340}},
                                           ScreenCase{"Tablet", {1536, 2048}, {1440, 1920}}),
                         CaseNamed());

}  // namespace vb::test
