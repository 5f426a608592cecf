#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace vb {

template <class T>
class Fields;
class CanvasGroup;
class Image;
class ItemWearableSO;

// One cell of the item catalog: the item's picture, its selection frame and the ad badge of an
// item still locked behind a rewarded ad. Made from the catalog's cell template and pooled by
// the Catalog, under its scroll content.
class ItemCatalog : public Component {
public:
    // The toast when a rewarded ad closes before the reward was earned.
    static constexpr const char* NO_REWARD_TEXT = "Ad closed early: no reward";

    static void DeclareFields(Fields<ItemCatalog>& fields);
    // The scale that fits a picture of that size whole into the room, enlarging or shrinking.
    static float FitScale(Vector2 picture, Vector2 room);

    // Fills the cell; `index` is its column (0 to 2), which staggers the entry animation.
    void InitItem(const std::shared_ptr<const ItemWearableSO>& data, int index);
    void FadeIn(int index);
    // Selects the item, or asks for a rewarded ad first while it is locked.
    void OnClickItem();
    void ToggleHightLight(bool isEnable);

    const std::shared_ptr<const ItemWearableSO>& Data() const { return _data; }
    bool IsRequireAds() const { return _isRequireAds; }
    bool IsHighLighted() const;
    bool IsAdBadgeShown() const;
    Image* Picture() const { return _image.Get(); }

protected:
    void OnCreated() override;

private:
    // The part of the card's face a picture may fill.
    Vector2 PictureRoom() const;
    void Select();

    Ref<GameObject> _icAds;
    Ref<GameObject> _highLight;
    Ref<Image> _image;
    Ref<CanvasGroup> _bg;
    std::shared_ptr<const ItemWearableSO> _data;
    bool _isRequireAds = false;
};

}  // namespace vb
