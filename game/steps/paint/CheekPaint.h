#pragma once

#include "engine/core/Ref.h"
#include "game/steps/dressup/SelectItem.h"
#include "game/steps/paint/CheckPoints.h"

namespace vb {

template <class T>
class Fields;
class Camera;
class ReveseMaskTexture;
class Transform;

// The cheek step: a selection step for the blush that adds painting. Each blush chosen (or
// restored) in the catalog starts the painting over with that blush as the paint; the brush
// glides after the finger, but never for a press that began on the catalog. Lifting the finger
// with every check point but two touched puts the worn blush on show and enables the forward
// button; the player moves on by hand. The root component of its step template, beside its
// paint-on mask; owned by the step object.
class CheekPaint : public SelectItem {
public:
    static constexpr int CATALOG_LAYER = 9;
    static inline const std::string CATALOG_LAYER_NAME = "Catalog";

    static void DeclareFields(Fields<CheekPaint>& fields);

    void BeginStep() override { StepData::BeginStep(); }
    // Choosing a blush does not finish the cheeks: painting them does.
    void DoneSelectCatalog() override {}
    // Arms the painting for the chosen blush, or just shows it when the step is done already.
    void LoadCustomData(const std::shared_ptr<const ItemWearableSO>& data) override;
    // Shows the worn blush in place of the painted layer and enables the forward button.
    void CompleteStep() override;
    void OnTriggerFocus(FocusPoint& point) override;
    // The blush sprite becomes the mask's art; the painted layer and the brush show.
    void SetTexture(const std::shared_ptr<const Sprite>& sprite);

    bool IsTouchEnabled() const { return _checks.IsEnabled(); }
    int Count() const { return _checks.Count(); }
    // Whether the finger is over an element of the catalog's layer.
    static bool IsOverCatalog();

protected:
    void OnCreated() override;
    // Only hides the painted layer of a step already done; the common start-up does not run.
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Transform> _brush;
    CheckPoints _checks{false};
    Ref<GameObject> _mainTexture;
    Ref<ReveseMaskTexture> _mask;
    Ref<Camera> _mainCamera;
    float _speed = 15;
    bool _isCheck = false;
};

}  // namespace vb
