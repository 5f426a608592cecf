#include <algorithm>
#include <memory>
#include <ostream>

#include "engine/device/DesktopDeviceServices.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/doll/DollController.h"
#include "game/play/CameraFocus.h"
#include "support/CaseName.h"
#include "tests/game/play/PlayTestSupport.h"

namespace vb::test {

// The completion screen of the real content over the fixture doll, on the game's main camera
// and a pretend device screen.
struct ScreenCase {
    const char* name;
    Vector2 size;
};
void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

class CompletionScreenTest : public PlayViewTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    ~CompletionScreenTest() override {
        DeviceServices::Install(std::make_unique<RecordingDeviceServices>());
        CameraFocus::Reset();
    }
    void UseScreen(Vector2 size) {
        DesktopDeviceOptions options;
        options.screenSize = size;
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
    UseScreen(GetParam().size);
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
    EXPECT_FALSE(Overlap(head, title));
    EXPECT_FALSE(Overlap(head, button));
    EXPECT_LE(title.max.y, head.min.y);
    EXPECT_LE(body.max.y, button.min.y + 0.1f * body.Height());  // the shoes' soles at most
}

INSTANTIATE_TEST_SUITE_P(Screens, CompletionScreenTest,
                         ::testing::Values(ScreenCase{"Phone", {1080, 1920}},
                                           ScreenCase{"TallPhone", {1080, 2340}},
                                           ScreenCase{"Tablet", {1536, 2048}}),
                         CaseNamed());

}  // namespace vb::test
