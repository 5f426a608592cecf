#pragma once

#include <memory>

#include "engine/content/AssetRef.h"
#include "engine/math/Vector3.h"
#include "game/core/Configs.h"

namespace vb {

class FocusPoint;
class GameObject;
class ItemWearableSO;
class StepHost;

// What the play controller knows of a step: the operations every step component answers.
// Implemented by StepData and its derived steps; the controller holds steps only through it.
class IStep {
public:
    virtual ~IStep() = default;

    // No part of the game invokes it; every step leaves it without effect.
    virtual void BeginStep() = 0;
    // What the step asks of the play from now on; the stage gives it as it creates the step.
    virtual void SetHost(StepHost& host) = 0;
    // A step calls its own CompleteStep when it is finished.
    virtual void CompleteStep() = 0;
    // The player picked an item in the catalog while this step shows it.
    virtual void DoneSelectCatalog() = 0;
    virtual void OnTriggerFocus(FocusPoint& point) = 0;
    virtual Configs::STEP_CATALOG GetStepCatalog() const = 0;
    virtual Configs::CAMERA_FOCUS GetFocusPoint() const = 0;
    virtual Vector3 GetDesignatedPosition() const = 0;
    virtual bool IsEnableCatalog() const = 0;
    // The item the player picked in the catalog.
    virtual void LoadCustomData(const std::shared_ptr<const ItemWearableSO>& data) = 0;
    virtual bool IsComplete() const = 0;
    virtual GameObject& GetObject() const = 0;
    virtual bool IsDirty() const = 0;
    virtual bool IsFacialHair() const = 0;
    virtual bool IsFacialGel() const = 0;
    // Whether the doll wears her hair behind the ears during the step (earrings are chosen).
    virtual bool IsHairTucked() const { return false; }
    virtual const AssetRef<Sprite>& GetIcon() const = 0;
};

}  // namespace vb
