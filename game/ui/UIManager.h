#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"
#include "game/play/PictureKeeper.h"

namespace vb {

class ConfirmPopup;
class DailyRewardPopup;
class LoadingScreen;
class OopsPopup;
class Popup;
class RatingPopup;
class SettingPopup;
class Template;
class Transform;
class WarningPopup;
template <class T>
class Fields;

// The scene service through which the game opens popups (each template loaded on first use
// from "Popups/" + its class name, then reused), shows the loading overlay and shows toasts.
// Lives on the popup canvas of the main scene; reached through Instance.
class UIManager : public Singleton<UIManager> {
public:
    static void DeclareFields(Fields<UIManager>& fields);

    void ShowToast(const std::string& message);
    void ShowSettingPopup();
    void ShowWarningPopup();
    void ShowRatingPopup();
    void ShowAlbumPopup();
    void ShowDailyRewardPopup();
    void ShowConfirmPopup(const std::string& text, std::function<void()> accept,
                          std::function<void()> decline, const std::string& textConfirm = "YES",
                          const std::string& textDecline = "NO");
    void ShowLoading(std::function<void()> callBack);
    void ShowManualLoading(bool isEnable);
    // A load is coming (the step before it plays): the overlay's pictures are made and put on
    // the GPU now and kept there while it waits, so the frame that shows it only draws. Ends
    // when the overlay shows.
    void PrepareLoading();
    void UpdateResourceProgress(float progress);
    // The same as UpdateResourceProgress, under the name the play controller uses.
    void UpdatePercent(float percent) { UpdateResourceProgress(percent); }

    SettingPopup* GetSettingPopup() const { return _settingPopup.Get(); }
    WarningPopup* GetWarningPopup() const { return _warningPopup.Get(); }
    RatingPopup* GetRatingPopup() const { return _ratingPopup.Get(); }
    OopsPopup* GetOopsPopup() const { return _oopsPopup.Get(); }
    Popup* GetAlbumPopup() const { return _albumPopup.Get(); }
    DailyRewardPopup* GetDailyRewardPopup() const { return _dailyRewardPopup.Get(); }
    ConfirmPopup* GetConfirmPopup() const { return _confirmPopup.Get(); }
    LoadingScreen* GetLoadingScreen() const { return _loadingScreen.Get(); }

    // The popup shown on top of the others, or null.
    Popup* TopPopup();

    // Every message asked for, in order, those dropped by the toast spacing included.
    const std::vector<std::string>& ShownToasts() const { return _shownToasts; }

protected:
    // The game's messages for the player (Notifier) come here while the manager lives.
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    // The cached instance, made from its template on first use; activated, reset and placed
    // on top, to be set up and then faded in (Popup::FadeInWhenReady). Null (after a log line)
    // when the template is missing or wrong.
    template <class T>
    T* OpenPopup(Ref<T>& cache, const std::string& className);
    Transform& PopupParent();
    Routine CheckToast();
    Routine KeepLoadingPictures();
    void StopLoadingPictures();

    std::shared_ptr<const Template> _toast;
    Ref<Transform> _popupParent;
    Ref<LoadingScreen> _loadingScreen;
    PictureKeeper _loadingPictures;
    RoutineHandle _loadingPicturesRoutine;
    bool _allowToast = true;
    Ref<SettingPopup> _settingPopup;
    Ref<WarningPopup> _warningPopup;
    Ref<RatingPopup> _ratingPopup;
    Ref<OopsPopup> _oopsPopup;
    // The album is held as its base: its set-up runs through Popup::SetUpPopup.
    Ref<Popup> _albumPopup;
    Ref<DailyRewardPopup> _dailyRewardPopup;
    Ref<ConfirmPopup> _confirmPopup;
    std::vector<std::string> _shownToasts;
};

}  // namespace vb
