#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/play/IStep.h"

namespace vb {

template <class T>
class Fields;
class StepHost;
class Transform;

// Base of every step component: the values each step template sets (phase, framing,
// placement, overlays, catalog, icon, completion event), the completion flag, default
// behaviour for every step operation and the close a hand-finished step shares. Sits on the
// root of a step template; owned by the step object.
class StepData : public Component, public IStep {
public:
    static void DeclareFields(Fields<StepData>& fields);

    void BeginStep() override {}
    void SetHost(StepHost& host) final { _host = &host; }
    // The host the stage gave this step, else the play's own (a step made outside the stage).
    StepHost& Host() const;
    // Logs the template's completion event, if it names one, and asks the play to advance to
    // the next step; this step object goes with it.
    void CompleteStep() override;
    void DoneSelectCatalog() override { _isComplete = true; }
    void OnTriggerFocus(FocusPoint& /*point*/) override {}
    Configs::STEP_CATALOG GetStepCatalog() const override { return _stepCatalog; }
    void LoadCustomData(const std::shared_ptr<const ItemWearableSO>& /*data*/) override {}

    Configs::CAMERA_FOCUS GetFocusPoint() const final { return _focusPoint; }
    Vector3 GetDesignatedPosition() const final { return _designatedPosition; }
    bool IsEnableCatalog() const final { return _isEnableCatalog; }
    bool IsComplete() const final { return _isComplete; }
    GameObject& GetObject() const final { return GetGameObject(); }
    bool IsDirty() const final { return _isDirty; }
    bool IsFacialHair() const final { return _isFacialHair; }
    bool IsFacialGel() const final { return _isFacialGel; }
    bool IsHairTucked() const final { return _isHairTucked; }
    const AssetRef<Sprite>& GetIcon() const final { return _icon; }

    // Whether the player has been past the step on screen (current step below latest step).
    static bool IsRevisit();

protected:
    // A revisited step counts as done, and the looping sound of the previous step stops. A
    // step class that declares its own OnStart replaces this.
    void OnStart() override;
    // The doll sparkles where the step stands.
    void Sparkle();
    // Hides the tool (if any) and sparkles.
    void PutToolAway(Transform* tool);
    // How a step finished by the player's hand closes: the tool goes with a sparkle, and a
    // second later the step completes.
    Routine FinishWithSparkle(Transform* tool);

    Configs::STEP_CATALOG _stepCatalog = Configs::STEP_CATALOG::SKIN_CARE;
    Configs::CAMERA_FOCUS _focusPoint = Configs::CAMERA_FOCUS::BODY;
    Vector3 _designatedPosition;
    bool _isEnableCatalog = false;
    bool _isDirty = false;
    bool _isFacialHair = false;
    bool _isFacialGel = false;
    bool _isHairTucked = false;
    bool _isComplete = false;

private:
    AssetRef<Sprite> _icon;
    std::string _completedEvent;
    StepHost* _host = nullptr;
};

}  // namespace vb
