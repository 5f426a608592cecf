#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/render/RgbaImage.h"
#include "engine/routine/Routine.h"
#include "game/play/PictureKeeper.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Button;
class Camera;
class Canvas;
class Image;
class PictureSet;
class RenderTexture;

// The photo step: once its button is pressed (live after half a second, with enough free
// space) the screen flashes and the capture camera renders the doll in front of the chosen
// background into a 720 x 980 JPEG in the data folder; the doll then counts as finished and
// the next one unlocks. Declined for lack of space or not written, the doll still finishes,
// with a toast that the photo was not saved. A second later the step completes. The root
// component of its step template; owned by the step object.
class CaptureImage : public StepData {
public:
    // Renders the capture camera into a picture of the photo's size; no value when it cannot.
    using PhotoRenderer = std::function<std::optional<RgbaImage>(Camera& camera)>;

    static constexpr int LOW_STORAGE_MB = 50;
    static inline const std::string LOW_STORAGE_TEXT = "Insufficient storage available!\n Retry?";
    // Said when the doll finishes without her photo (declined for lack of space, or not written).
    static inline const std::string NOT_SAVED_TOAST = "The photo was not saved";

    static void DeclareFields(Fields<CaptureImage>& fields);

    // Checks the free space, then takes the photo (at most once).
    void TakeScreenShot();
    // Asks for an interstitial, then moves the play on without waiting for it.
    void CompleteStep() override;

    Button* CaptureButton() const { return _btnCapture.Get(); }
    // How photos are rendered: the installed render system, unless a test replaces it.
    static void SetPhotoRenderer(PhotoRenderer renderer);
    // The capture camera's view through the installed render system, into the camera's own
    // target when that is the photo's size.
    static std::optional<RgbaImage> RenderWithRenderSystem(Camera& camera);
    // What the photo draws (the capture camera's view and the flash), as a set not started.
    std::unique_ptr<PictureSet> PhotoPictures();

    // The viewfinder's share of the photo's edges: its corners sit just inside them.
    static constexpr float VIEWFINDER_SHARE = 0.98f;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    // A render target the photo's size; null without a render system.
    static std::shared_ptr<RenderTexture> MakePhotoTarget();
    Routine DelayCapture();
    // Makes the photo's pictures while the step waits for its tap, so the capture frame only
    // draws: asked at once, brought onto the GPU once the camera rests on the framing (a set
    // in progress holds its pictures back from the screen's draws), and kept there while the
    // step waits.
    Routine MakePhotoPictures();
    Routine EndFrame();
    Routine SkipScreenShot();
    void Flash();
    // The viewfinder over what the photo takes, as the main camera shows it now: the framing
    // zooms out on a tablet and follows a banner, so a frame of fixed size would not fit.
    void PlaceFrame();
    // The finished doll unlocks the next; past the last content doll nothing moves.
    static void AdvanceProgression();
    // The doll counts as finished, photo or not: the next one unlocks and the way back into
    // this step closes, so no doll is finished twice.
    void FinishDoll(int photo);

    Ref<Image> _flash;
    Ref<GameObject> _frame;
    Ref<Button> _btnCapture;
    Ref<Canvas> _canvas;
    PictureKeeper _photoPictures;
    int _currentStep = 0;
    bool _isTaken = false;
    bool _isCompleted = false;
};

}  // namespace vb
