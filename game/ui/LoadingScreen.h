#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace vb {

class Image;
class PictureSet;
class Text;
template <class T>
class Fields;

// The loading overlay of the main scene: a bar that fills in at most one second with an
// animated "LOADING" label (hiding as soon as the loader says it is done), shows the real
// progress of what is being loaded, or glides to the progress values a loader reports and
// hides once full.
// On the overlay's root object; driven through UIManager.
class LoadingScreen : public Component {
public:
    static void DeclareFields(Fields<LoadingScreen>& fields);

    // The timed fill: 0 to 1 in one second; then callBack runs and the overlay hides.
    void LoadingEffect(std::function<void()> callBack);
    // The work the timed fill stands for is done: the bar is full and the overlay hides now
    // (its callback runs), rather than when the second is up.
    void CompleteNow();
    // Real progress (0 to 1) shown as it is: the timed fill stops; 1 hides the overlay at once
    // (the timed fill's callback runs).
    void ShowProgress(float percent);
    // Manual progress (0 to 1): a half-second glide from the last target to this one; a
    // report of 1 hides the overlay once the bar is full.
    void UpdatePercent(float percent);

    // Adds the full-screen backdrop to `set`, at the density it fills the screen at: it is
    // not kept while hidden, so the step before a load asks for it.
    void AddBackdrop(PictureSet& set) const;

    float Percent() const { return _percent; }
    const std::string& LoadingString() const { return _loadingString; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;

private:
    Routine TextEffect();
    Routine ManualLoad(float percent);
    void SetFill(float amount);

    Ref<Image> _loadingProgress;
    Ref<Text> _loadingText;
    float _percent = 0;
    std::string _loadingString = "LOADING";
    RoutineHandle _loadingTextEffect;
    RoutineHandle _manualLoadEffect;
    std::function<void()> _loadingCallBack;
};

}  // namespace vb
