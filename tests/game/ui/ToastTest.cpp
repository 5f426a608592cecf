#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/Toast.h"
#include "tests/game/ui/ShellFixture.h"

namespace vb::test {

class ToastTest : public ShellFixture {
protected:
    std::vector<Toast*> Toasts() const { return engine->FindAll<Toast>(); }
    static std::string Message(const Toast& toast) {
        return toast.GetTransform().Find("Text")->GetGameObject().GetComponent<Text>()->GetText();
    }

    UIManager* ui = &MakeUi();
};

TEST_F(ToastTest, ToastsWithinSpacingAreDroppedAndLaterOnesShowBesideTheFirst) {
    ui->ShowToast("first");
    Seconds(0.3f);
    ui->ShowToast("too soon");
    Frames(1);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Message(*Toasts()[0]), "first");
    // Just short of the spacing still drops; one frame past it shows, the first still rising.
    Seconds(0.3f - 2 * STEP);
    ui->ShowToast("still too soon");
    Frames(3);
    ui->ShowToast("second");
    Frames(1);
    std::vector<Toast*> shown = Toasts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Message(*shown[1]), "second");
    EXPECT_EQ(ui->ShownToasts(),
              (std::vector<std::string>{"first", "too soon", "still too soon", "second"}));
}

TEST_F(ToastTest, PulseRiseFadeAndRemovalOnTheRealClock) {
    Time::SetTimeScale(0);  // a paused game still shows its toasts
    ui->ShowToast("Finish previous doll to unlock!");
    Toast* toast = Toasts().at(0);
    Ref<Toast> alive(toast);
    Transform& t = toast->GetTransform();
    CanvasGroup& group = *toast->GetComponent<CanvasGroup>();
    const float startY = t.LocalPosition().y;
    EXPECT_EQ(t.Parent(), &ui->GetTransform());
    Seconds(0.25f);
    EXPECT_NEAR(t.LocalScale().x, 1.3f, 0.01f);
    Seconds(1.75f);  // 2 s: the fade begins
    EXPECT_NEAR(group.Alpha(), 1, 0.01f);
    EXPECT_GT(t.LocalScale().x, 1);
    Seconds(0.25f);  // 2.25 s: the pulse has settled over two seconds
    EXPECT_NEAR(t.LocalScale().x, 1, 0.001f);
    Seconds(0.25f);  // 2.5 s: faded out
    EXPECT_NEAR(group.Alpha(), 0, 0.01f);
    Seconds(0.5f);  // 3 s: risen the full height, not yet removed
    EXPECT_NEAR(t.LocalPosition().y - startY, 300, 0.5f);
    ASSERT_TRUE(alive);
    Seconds(0.05f);
    EXPECT_TRUE(alive);
    Seconds(0.07f);  // past 3.1 s
    EXPECT_FALSE(alive);
}

TEST_F(ToastTest, WithoutATemplateTheMessageIsLogged) {
    GameObject::Destroy(ui->GetGameObject());
    Frames(1);
    UIManager::Reset();
    // A manager made on demand has no toast template.
    UIManager& bare = GameObject::Create("Bare").AddComponent<UIManager>();
    bare.ShowToast("No Ads Available!");
    EXPECT_TRUE(Logged("Toast: No Ads Available!"));
    EXPECT_TRUE(Toasts().empty());
}

}  // namespace vb::test
