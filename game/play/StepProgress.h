#pragma once

#include "engine/content/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

template <class T>
class Fields;
class Image;

// One phase marker of the progress bar: its background, the done mark, and the current step's
// icon fitted into a square, enlarged while its phase is current. Owned by the progress bar's
// object tree.
class StepProgress : public Component {
public:
    static void DeclareFields(Fields<StepProgress>& fields);

    void ToggleIcon(bool isEnable);
    void SetBg(const AssetRef<Sprite>& bg);
    void SetIcon(const AssetRef<Sprite>& img);
    void SetScale(bool isScaleOut);

    Image* Icon() const { return _icon.Get(); }
    GameObject* IconDone() const { return _iconDone.Get(); }

protected:
    void OnCreated() override;

private:
    Ref<Image> _icon;
    Ref<GameObject> _iconDone;
    float _imgSize = 50;
};

}  // namespace vb
