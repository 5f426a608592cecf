#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

template <class T>
class Fields;
class ItemWearableSO;
class SpriteRenderer;

// One worn item on the doll: its own sprite renderer shows the item's colour variant, and one
// child object per extra piece of its record draws in that piece's own band (the back of a
// hairdo behind the body). Lives in a slot parent of its DollController until replaced.
class ItemWearable : public Component {
public:
    static constexpr int FRONT_LIFT = 100;

    static void DeclareFields(Fields<ItemWearable>& fields);

    const std::shared_ptr<const ItemWearableSO>& Data() const { return _data; }
    int Variant() const { return _variant; }
    SpriteRenderer* Renderer() const { return _img.Get(); }

    // Shows `data` in variant 0; the object takes the record's asset name.
    void SetItemData(std::shared_ptr<const ItemWearableSO> data);
    // Shows colour variant `variable` and places the item and its pieces from the record.
    void UpdateVisual(int variable);
    // Shows the record's tucked sprite (hair behind the ears) in place of the front one while
    // set, where the record has one for the variant shown.
    void SetTucked(bool tucked);
    bool IsTucked() const { return _tucked; }
    // The item and its pieces drawn black (a locked preview), for the item's life.
    void SetLockItem();
    // The item and its pieces lifted FRONT_LIFT orders (the check-out), for the item's life.
    void SetItemFront();

protected:
    void OnCreated() override;

private:
    void CheckSubpiece();

    Ref<SpriteRenderer> _img;
    std::shared_ptr<const ItemWearableSO> _data;
    int _variant = 0;
    // Orders added by SetItemFront; kept through later colour changes.
    int _lift = 0;
    bool _tucked = false;
};

}  // namespace vb
