/*
 * Puts a finished doll's photo over the interface and plays a timed show around it. Show makes the
 * object from its template and fills the frame; the component's start launches Celebrate, which
 * holds for a minimum time and for play to finish loading, then announces, fades and destroys the
 * object. While enabled it claims the shared input capture flag again on each update, and on
 * disabling hands it back according to whether a popup is still there.
 */
#include "game/ui/DollCelebration.h"

#include <cmath>
#include <optional>

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/play/GamePlay.h"
#include "game/services/SFXManager.h"
#include "game/ui/AlbumPopup.h"
#include "game/ui/Popup.h"
#include "game/ui/UIManager.h"

namespace vb {

namespace {
// Spread over the longest wait, 2 + 8 seconds, so about 4 degrees a second on average.
constexpr float RAYS_TURN_DEGREES = 40.0f;
constexpr float CONFETTI_TOP = 1100.0f;
constexpr float CONFETTI_SPREAD = 480.0f;

void PlaySound(Configs::SOUND_INDEX sound) {
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound, 1);
}
}  // namespace

void DollCelebration::DeclareFields(Fields<DollCelebration>& f) {
    f.Field("_group", &DollCelebration::_group)
        .Field("_panel", &DollCelebration::_panel)
        .Field("_photo", &DollCelebration::_photo)
        .Field("_banner", &DollCelebration::_banner)
        .Field("_rays", &DollCelebration::_rays)
        .Field("_confetti", &DollCelebration::_confetti);
}

DollCelebration* DollCelebration::Show(int photo) {
    // Found, not made: a celebration needs the interface the scene has.
    UIManager* ui = Engine::Instance().FindFirst<UIManager>();
    std::shared_ptr<const Template> tmpl = Resources::Load<Template>(TEMPLATE);
    if (!ui || !tmpl) {
        Log::Line(std::string("DollCelebration: no interface or no template at ") + TEMPLATE);
        return nullptr;
    }
    GameObject* object = tmpl->Instantiate(&ui->GetTransform());
    DollCelebration* shown = object ? object->GetComponent<DollCelebration>() : nullptr;
    if (!shown) {
        Log::Line(std::string(TEMPLATE) + ": no DollCelebration on its root");
        // Nothing would run the routine that ends the show, so the half-made object must not stay
        // over the interface.
        if (object) GameObject::DestroyImmediate(*object);
        return nullptr;
    }
    // Over the loading overlay, which the next doll shows behind it.
    object->GetTransform().SetAsLastSibling();
    shown->SetPhoto(photo);
    return shown;
}

DollCelebration* DollCelebration::Shown() {
    return Engine::Instance().FindFirst<DollCelebration>();
}

void DollCelebration::SetPhoto(int photo) {
    Image* image = _photo.Get();
    if (!image) return;
    RectTransform& rect = RectTransform::Of(image->GetGameObject());
    const Vector2 size = rect.SizeDelta();
    // Decoded at about the size the frame shows it.
    std::optional<RgbaImage> picture =
        AlbumPopup::LoadThumbnail(photo, static_cast<int>(size.x), static_cast<int>(size.y));
    // Taken from the decoded picture before the upload, so it can be non-zero while HasPhoto is
    // false.
    _photoSize =
        picture ? Vector2(static_cast<float>(picture->width), static_cast<float>(picture->height))
                : Vector2();
    _photoTexture = picture ? AlbumPopup::Upload(*picture, "celebration photo") : nullptr;
    if (!_photoTexture) {
        Log::Line("DollCelebration: photo " + std::to_string(photo) + " cannot be shown");
        image->SetSprite(Sprite());
        image->GetGameObject().SetActive(false);
        return;
    }
    Sprite sprite;
    sprite.texture = _photoTexture;
    sprite.source = PixelRect{0, 0, _photoTexture->Width(), _photoTexture->Height()};
    // 100 pixels to a unit: a picture 512 pixels wide gives 5.12.
    sprite.size = {_photoTexture->Width() / 100.0f, _photoTexture->Height() / 100.0f};
    image->SetSprite(sprite);
    image->GetGameObject().SetActive(true);
}

bool DollCelebration::HasPhoto() const {
    const Image* image = _photo.Get();
    // SetPhoto switches the image object off on failure, so its own active flag is part of the
    // answer.
    return image && image->HasSprite() && image->GetGameObject().ActiveSelf();
}

void DollCelebration::OnEnabled() {
    InputCapture::SetCaptured(true);
}

void DollCelebration::OnStart() {
    StartRoutine(Celebrate());
}

void DollCelebration::OnUpdate() {
    // One flag, not a count: a popup closing beneath would clear it.
    InputCapture::SetCaptured(true);
}

void DollCelebration::OnDisabled() {
    // A popup that opened beneath it (the rating popup of the next doll) still holds the play.
    InputCapture::SetCaptured(Engine::Instance().FindFirst<Popup>() != nullptr);
}

void DollCelebration::PopIn(RectTransform* element, float delay) {
    if (!element) return;
    element->GetGameObject().SetActive(true);
    Transform& t = element->GetTransform();
    // Zero scale is set now, not when the tween begins, so the element stays unseen through its
    // delay.
    t.SetLocalScale(Vector3::Zero());
    Tweens::Scale(t, 1.0f, POP_SECONDS).SetEase(Ease::OUT_BACK).SetDelay(delay);
}

void DollCelebration::DropConfetti() {
    // Spread by the golden ratio rather than the game's dice, which the next doll's play uses.
    for (size_t i = 0; i < _confetti.size(); ++i) {
        RectTransform* piece = _confetti[i].Get();
        if (!piece) continue;
        // The second drop can come 2 seconds in, while pieces of the first may fall for up to 0.8
        // + 2.4 seconds. The fall and the spin are tweens on different targets, so both are
        // killed.
        Tweens::Kill(*piece);
        Tweens::Kill(piece->GetTransform());
        // Stays in 0 to 1 and differs from piece to piece. Piece 0 gets 0.618, so x is about 113
        // and it starts near y 1224; piece 1 gets 0.236 and x about -253.
        const float u = std::fmod(0.618034f * static_cast<float>(i + 1), 1.0f);
        const float x = (2 * u - 1) * CONFETTI_SPREAD;
        const float delay = 0.8f * std::fmod(0.381966f * static_cast<float>(i + 1) * 3, 1.0f);
        // Even pieces drift left and odd ones right, by less than 160.
        const float drift = (i % 2 ? 1.0f : -1.0f) * 160.0f * u;
        piece->SetAnchoredPosition({x, CONFETTI_TOP + 200.0f * u});
        Tweens::AnchorPos(*piece, {x + drift, -CONFETTI_TOP}, FALL_SECONDS)
            .SetEase(Ease::IN_SINE)
            .SetDelay(delay);
        Tweens::Rotate(piece->GetTransform(), {0, 0, (u - 0.5f) * 1080.0f}, FALL_SECONDS)
            .SetDelay(delay);
    }
}

bool DollCelebration::NextDollArrived() {
    const GamePlay* play = Engine::Instance().FindFirst<GamePlay>();
    // Without a play view there is nothing to wait for, so that counts as arrived.
    return !play || !play->IsLoading();
}

Routine DollCelebration::Celebrate() {
    if (CanvasGroup* group = _group.Get()) {
        group->SetAlpha(0);
        Tweens::Fade(*group, 1.0f, FADE_SECONDS);
    }
    if (RectTransform* banner = _banner.Get()) banner->GetGameObject().SetActive(false);
    PopIn(_panel.Get(), 0.1f);
    if (RectTransform* rays = _rays.Get())
        Tweens::Rotate(rays->GetTransform(), {0, 0, RAYS_TURN_DEGREES},
                       MIN_SECONDS + MAX_WAIT_SECONDS);
    DropConfetti();
    PlaySound(Configs::SOUND_INDEX::END_STEP);
    const float started = Time::TimeSinceStart();
    co_await Wait::Seconds(MIN_SECONDS);
    // Checked only after the minimum has passed: a doll loaded at 1 second is announced at about
    // 2, one loaded at 5 at about 5, and one still loading just after 10.
    co_await Wait::Until([started] {
        return NextDollArrived() ||
               Time::TimeSinceStart() - started > MIN_SECONDS + MAX_WAIT_SECONDS;
    });
    _isAnnounced = true;
    PopIn(_banner.Get(), 0);
    DropConfetti();
    PlaySound(Configs::SOUND_INDEX::SPARKLE);
    co_await Wait::Seconds(ANNOUNCE_SECONDS);
    if (CanvasGroup* group = _group.Get()) {
        // Stops the fading panel from taking taps, though play input stays captured until the
        // object is disabled.
        group->SetBlocksRaycasts(false);
        Tweens::Fade(*group, 0.0f, FADE_SECONDS);
    }
    co_await Wait::Seconds(FADE_SECONDS);
    GameObject::Destroy(GetGameObject());
}

}  // namespace vb
