/*
 * Takes the doll's photo and closes her run. OnStart unlocks the capture button after a delay and
 * begins preparing the photo's pictures, while OnLateUpdate keeps the viewfinder on the area the
 * photo camera covers. A tap reaches TakeScreenShot, which leads to EndFrame for the photo or,
 * when space is low and the player declines, to SkipScreenShot. Either path sets _isTaken, which
 * shuts out the other and ends the picture preparation. Both then go through FinishDoll, a short
 * wait and CompleteStep.
 */
#include "game/steps/finale/CaptureImage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/PictureSet.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Notifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/play/CameraFocus.h"
#include "game/play/PictureKeeper.h"
#include "game/play/StepHost.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SFXManager.h"
#include "game/steps/finale/PhotoFiles.h"

namespace vb {

namespace {
constexpr float BUTTON_DELAY = 0.5f;
constexpr float FLASH_TIME = 0.2f;
constexpr float AFTER_PHOTO = 1.0f;
constexpr float SKIP_DELAY = 1.0f;
constexpr int LAST_DOLL = 7;

// A function-local static is built on first use, so it does not depend on the order in which other
// statics are set up. While it is empty, EndFrame falls back to RenderWithRenderSystem.
CaptureImage::PhotoRenderer& Renderer() {
    static CaptureImage::PhotoRenderer renderer;
    return renderer;
}
}  // namespace

void CaptureImage::DeclareFields(Fields<CaptureImage>& f) {
    f.Inherit<StepData>()
        .Field("_flash", &CaptureImage::_flash)
        .Field("_frame", &CaptureImage::_frame)
        .Field("_btnCapture", &CaptureImage::_btnCapture);
}

void CaptureImage::SetPhotoRenderer(PhotoRenderer renderer) {
    Renderer() = std::move(renderer);
}

void CaptureImage::OnCreated() {
    _canvas = GetGameObject().GetComponentInChildren<Canvas>(true);
    if (Canvas* canvas = _canvas.Get()) canvas->SetCamera(Camera::Main());
    if (Button* button = _btnCapture.Get()) {
        button->SetInteractable(false);
        Ref<CaptureImage> self(*this);
        button->OnClick().AddListener([self] {
            if (CaptureImage* step = self.Get()) step->TakeScreenShot();
        });
    }
    _currentStep = UserData::CurrentStep();
}

void CaptureImage::OnStart() {
    StepData::OnStart();
    // Routines run once the step is enabled, from its first frame.
    StartRoutine(DelayCapture());
    StartRoutine(MakePhotoPictures());
}

void CaptureImage::OnLateUpdate() {
    PlaceFrame();
}

void CaptureImage::PlaceFrame() {
    RectTransform* frame = _frame ? _frame->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = _canvas.Get();
    const Camera* screen = Camera::Main();
    const Camera* lens = Host().PhotoCamera();
    // The sizes become divisors below, so a camera with no height leaves the frame where it was
    // instead of giving it an endless size.
    if (!frame || !canvas || !screen || !lens || screen->OrthographicSize() <= 0) return;
    const Vector2 room = canvas->Size();
    if (room.y <= 0) return;
    // Canvas units per world unit. The orthographic size is half the view's height, so a canvas
    // 1000 high and a size of 5 give 1000 / 10 = 100.
    const float perUnit = room.y / (2 * screen->OrthographicSize());
    const float height = 2 * lens->OrthographicSize() * perUnit;
    // The width follows the height in the photo's proportion: at 720 x 980, a height of 490 gives
    // a width of 360.
    Vector2 size{height * PhotoFiles::WIDTH / PhotoFiles::HEIGHT, height};
    size = size * VIEWFINDER_SHARE;
    // Never past the screen's edges, whatever its shape.
    const float fit = std::min({1.0f, room.x / size.x, room.y / size.y});
    const Vector3 offset = lens->GetTransform().Position() - screen->GetTransform().Position();
    // One factor scales both sides, so the proportion holds: a size of 800 x 1089 in a room of 720
    // x 1280 gets a fit of 0.9 and becomes about 720 x 980.
    frame->SetSizeDelta(size * fit);
    // The distance between the cameras becomes a shift on the canvas: 0.5 world units at 100 per
    // unit move the frame by 50.
    frame->SetAnchoredPosition(Vector2{offset.x, offset.y} * perUnit);
}

// Gives a set even without a render system or a photo camera; it then holds the flash's picture at
// most. Each call builds a new set, so it reflects what the camera sees at that moment.
std::unique_ptr<PictureSet> CaptureImage::PhotoPictures() {
    auto set = std::make_unique<PictureSet>();
    Camera* lens = Host().PhotoCamera();
    if (RenderSystem* render = RenderSystem::Installed(); render && lens)
        render->CollectTargetPictures(*lens, PhotoFiles::WIDTH, PhotoFiles::HEIGHT, *set);
    // The flash fills the screen.
    if (Image* flash = _flash.Get(); flash && flash->GetSprite().art)
        set->Add(flash->GetSprite().art,
                 flash->GetSprite().DensityForWidth(Camera::ReferenceSize().x));
    return set;
}

Routine CaptureImage::MakePhotoPictures() {
    // Once the step is placed and the doll wears its last item.
    co_await Wait::NextFrame();
    // A tap during that frame has already dropped the kept pictures, so preparing them again would
    // be wasted.
    if (_isTaken) co_return;
    // This set lasts for this line and only asks for the pictures. Keep gets its own set later,
    // built once the camera has come to rest.
    PhotoPictures()->AskAll();
    const Camera* camera = Camera::Main();
    const CameraFocus* focus = CameraFocus::Instance();
    // The poses are compared for equality, so the wait lasts until the camera has reached its
    // target. Without a camera or a focus there is nothing to wait for.
    while (!_isTaken && camera && focus && !(camera->Pose() == focus->TargetPose()))
        co_await Wait::NextFrame();
    co_await _photoPictures.Keep([this] { return PhotoPictures(); }, [this] { return !_isTaken; });
}

Routine CaptureImage::DelayCapture() {
    co_await Wait::Seconds(BUTTON_DELAY);
    if (Button* button = _btnCapture.Get()) button->SetInteractable(true);
}

void CaptureImage::TakeScreenShot() {
    if (_isTaken) return;
    const int64_t free = DeviceServices::Current().FreeDiskMegabytes();
    Log::Info("Available space " + std::to_string(free));
    // Exactly 50 MB still counts as low; 51 passes. This check comes before _isTaken is set,
    // because both retry and skip return at once when they find it set.
    if (free <= LOW_STORAGE_MB) {
        Ref<CaptureImage> self(*this);
        // YES runs the whole method again with a new reading of the space, so the question comes
        // back until there is room or the player declines.
        auto retry = [self] {
            if (CaptureImage* step = self.Get()) step->TakeScreenShot();
        };
        auto skip = [self] {
            if (CaptureImage* step = self.Get()) step->StartRoutine(step->SkipScreenShot());
        };
        Host().AskConfirm(LOW_STORAGE_TEXT, retry, skip, "YES", "NO");
        return;
    }
    _isTaken = true;
    // One photo: no arrow back to take it again while it is made and saved.
    Host().HideNavigation();
    // What is not on the GPU yet is made for the photo itself, not held back from it.
    _photoPictures.Drop();
    if (Button* button = _btnCapture.Get()) button->SetInteractable(false);
    Flash();
    StartRoutine(EndFrame());
    Utils::Vibrate();
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::CAMERA, 1);
}

void CaptureImage::Flash() {
    Image* flash = _flash.Get();
    if (!flash) return;
    flash->GetGameObject().SetActive(true);
    Ref<Image> target(*flash);
    // The fade out starts when the fade in completes, so the flash takes 0.2 + 0.2 seconds. The
    // image is looked up again because it may have gone by then.
    Tweens::Fade(*flash, 1.0f, FLASH_TIME).OnComplete([target] {
        if (Image* image = target.Get()) Tweens::Fade(*image, 0.0f, FLASH_TIME);
    });
}

void CaptureImage::AdvanceProgression() {
    const int doll = UserData::CurrentDoll();
    // Doll 7 is still recorded; from 8 on nothing is logged or unlocked.
    if (doll > LAST_DOLL) return;
    if (UserData::DollUnlocked() <= LAST_DOLL)
        if (FirebaseManager* analytics = FirebaseManager::Instance())
            analytics->LogEvent("completed_doll_" + std::to_string(doll));
    // Stands outside the analytics conditions, so the doll is recorded even when no event is sent.
    UserData::FinishDoll(doll);
}

std::shared_ptr<RenderTexture> CaptureImage::MakePhotoTarget() {
    RenderSystem* system = RenderSystem::Installed();
    RenderDevice* device = system ? system->Device() : nullptr;
    if (!device) return nullptr;
    auto target = std::make_shared<RenderTexture>(device->Renderer(), PhotoFiles::WIDTH,
                                                  PhotoFiles::HEIGHT, true);
    // A target that cannot be created gives null, the same answer as no device, so callers test
    // for one case.
    return target->Create() ? target : nullptr;
}

std::optional<RgbaImage> CaptureImage::RenderWithRenderSystem(Camera& camera) {
    RenderSystem* system = RenderSystem::Installed();
    RenderDevice* device = system ? system->Device() : nullptr;
    if (!device) return std::nullopt;
    const std::shared_ptr<RenderTexture> own = camera.TargetTexture();
    // The camera's own target is used only at exactly the photo's size, since the read below
    // covers the full photo rectangle. Otherwise a temporary target takes its place for this one
    // render.
    const bool fits =
        own && own->Width() == PhotoFiles::WIDTH && own->Height() == PhotoFiles::HEIGHT;
    std::shared_ptr<RenderTexture> target = fits ? own : MakePhotoTarget();
    if (!target) return std::nullopt;
    camera.SetTargetTexture(target);
    system->RenderCamera(camera, *device);
    std::optional<RgbaImage> image =
        target->ReadPixels(PixelRect{0, 0, PhotoFiles::WIDTH, PhotoFiles::HEIGHT});
    device->SetTarget(nullptr);
    camera.SetTargetTexture(own);
    // Only a target made here is released, and only after its pixels have been read. The camera's
    // own one is back in place for its owner; EndFrame releases that itself.
    if (target != own) target->Release();
    return image;
}

Routine CaptureImage::EndFrame() {
    if (GameObject* frame = _frame.Get()) frame->SetActive(false);
    Camera* camera = Host().PhotoCamera();
    // The routine waits several times from here on, so the camera is kept as a Ref and looked up
    // again before each later use.
    Ref<Camera> cameraRef;
    if (camera) {
        cameraRef = Ref<Camera>(*camera);
        // Its target first: active without one, it is a screen camera and draws the doll under
        // the main one, at the screen's density, making pictures the photo does not use.
        camera->SetTargetTexture(MakePhotoTarget());
        camera->GetGameObject().SetActive(true);
    }
    // Set up before the wait, so the chosen background is in place when the lens renders.
    Host().SetUpPhotoBackground();
    co_await Wait::EndOfFrame();
    std::optional<RgbaImage> photo;
    // Without a camera the photo stays empty and the routine carries on along the path for an
    // unsaved one, so the step still ends.
    if (Camera* lens = cameraRef.Get()) {
        const PhotoRenderer& renderer = Renderer();
        photo = renderer ? renderer(*lens) : RenderWithRenderSystem(*lens);
    }
    co_await Wait::EndOfFrame();
    if (GameObject* frame = _frame.Get()) frame->SetActive(true);
    // Only a written photo counts; the doll is finished either way, never held at this step.
    const bool saved = photo && PhotoFiles::Save(*photo);
    if (!photo) Log::Line("CaptureImage: no capture camera view to save; no photo is counted");
    // Written (or not): its pixels are not kept through the second that follows.
    photo.reset();
    // A saved photo is passed on by its index, counted from 0: a total of 3 gives 2. -1 stands for
    // no photo.
    FinishDoll(saved ? UserData::TotalScreenShot() - 1 : -1);
    if (!saved) Notifier::Tell(NOT_SAVED_TOAST);
    if (Camera* lens = cameraRef.Get()) {
        // Deactivated before its target is taken away, because an active camera without a target
        // would draw to the screen.
        lens->GetGameObject().SetActive(false);
        if (const auto& target = lens->TargetTexture()) target->Release();
        lens->SetTargetTexture(nullptr);
    }
    co_await Wait::Seconds(AFTER_PHOTO);
    CompleteStep();
}

Routine CaptureImage::SkipScreenShot() {
    // Ends here if a photo or an earlier skip is already under way; otherwise the doll would be
    // finished twice.
    if (_isTaken) co_return;
    _isTaken = true;
    _photoPictures.Drop();
    if (Button* button = _btnCapture.Get()) button->SetInteractable(false);
    FinishDoll(-1);
    Notifier::Tell(NOT_SAVED_TOAST);
    co_await Wait::Seconds(SKIP_DELAY);
    CompleteStep();
}

void CaptureImage::FinishDoll(int photo) {
    AdvanceProgression();
    Host().MarkDollFinished(photo);
    Host().HideNavigation();
}

void CaptureImage::CompleteStep() {
    if (_isCompleted) return;
    // Set before the ad and the host are called, so a call that comes in while they run returns at
    // once.
    _isCompleted = true;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterAds({}, false);
    Host().CompleteStep();
}

}  // namespace vb
