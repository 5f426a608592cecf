#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

template <class T>
class Fields;

// A touch target a care or make-up step scatters over the doll: armed when created, it tells
// its step once when a dragged tool (a collider tagged "Tools") reaches it, and stays quiet
// until the step re-arms it. Sits beside a trigger collider; owned by its object.
class FocusPoint : public Component {
public:
    static inline const std::string TOOL_TAG = "Tools";

    static void DeclareFields(Fields<FocusPoint>& fields);

    void ToggleState(bool isEnable);
    int CustomData() const { return _customData; }
    bool IsActive() const { return _isActive; }

protected:
    void OnCreated() override { ToggleState(true); }
    void OnTriggerEnter(Collider2D& other) override;

private:
    Ref<GameObject> _controller;
    Ref<GameObject> _visual;
    int _customData = 0;
    bool _isActive = false;
};

}  // namespace vb
