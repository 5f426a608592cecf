/*
 * Runs UI tweens over simulated time and reads the animated properties back from the components.
 * Both cases work on a panel under one canvas: they start tweens, let time pass with Seconds and
 * then compare. The first looks at values midway and after the end, the second at how tweens end
 * when their component is destroyed or they are killed.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

class UiTweensTest : public UiTest {
protected:
    // Must stay above rect: members are initialised in declaration order, and rect's parent comes
    // from canvas.
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeElement("Panel", canvas.GetGameObject(), {0, -505}, {1080, 500});
};

TEST_F(UiTweensTest, EachTweenReachesItsValue) {
    Image& image = rect.GetGameObject().AddComponent<Image>();
    CanvasGroup& group = rect.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& label = MakeElement("Label", rect.GetGameObject(), {}, {100, 100});
    Text& text = label.GetGameObject().AddComponent<Text>();
    image.SetType(ImageType::FILLED);
    image.SetFillAmount(0);
    group.SetAlpha(0);

    Tweens::AnchorPosY(rect, 0, 0.5f);
    Tweens::AnchorPosX(label, 40, 0.5f);
    Tweens::Fade(image, 0.25f, 0.5f);
    Tweens::Fade(group, 1, 0.5f);
    Tweens::FillAmount(image, 0.6f, 0.5f);
    Tweens::TextColor(text, Color(1, 0, 0, 0.5f), 0.5f);
    // Half of the 0.5 s: y must lie strictly between -505 and 0, whatever the easing, so a jump to
    // the end fails.
    Seconds(0.25f);
    EXPECT_GT(rect.AnchoredPosition().y, -505);
    EXPECT_LT(rect.AnchoredPosition().y, 0);
    Seconds(0.3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 0, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().x, 0, 1e-4f);
    EXPECT_NEAR(label.AnchoredPosition().x, 40, 1e-4f);
    EXPECT_NEAR(image.Alpha(), 0.25f, 1e-4f);
    EXPECT_NEAR(group.Alpha(), 1, 1e-4f);
    EXPECT_NEAR(image.FillAmount(), 0.6f, 1e-4f);
    EXPECT_EQ(text.GetColor(), Color(1, 0, 0, 0.5f));

    Tweens::AnchorPos(rect, {100, 200}, 0.2f);
    Seconds(0.3f);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 200));
}

TEST_F(UiTweensTest, TweensStopWithTheirComponent) {
    Image& image = rect.GetGameObject().AddComponent<Image>();
    TweenHandle fade = Tweens::Fade(image, 0, 1);
    TweenHandle move = Tweens::AnchorPosY(rect, 0, 1);
    Seconds(0.2f);
    GameObject::DestroyImmediate(image);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());
    // The count is 1 because the fade, started on the image, has already ended.
    EXPECT_EQ(Tweens::Kill(rect), 1);
    Seconds(1);  // nothing left to touch the destroyed image
    EXPECT_FALSE(move.IsActive());
}

}  // namespace vb::test
