#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

template <class T>
class Fields;
class Image;
class SelectBg;
struct Sprite;

// One cell of the background step: the picture, its selection frame and the ad badge of a
// background still locked behind a rewarded ad. Made from the step's cell template under its
// scroll content; owned by that content.
class ItemSelectBg : public Component {
public:
    static void DeclareFields(Fields<ItemSelectBg>& fields);

    void InitItem(std::shared_ptr<const Sprite> sprite, bool isAds, SelectBg& master);
    // Chooses the background, or asks for a rewarded ad first while it is locked.
    void OnClickItem();
    void ToggleHighLight(bool isEnable);

    const std::shared_ptr<const Sprite>& BgImage() const { return _bgImage; }
    bool IsRequireAds() const { return _isRequireAds; }
    bool IsHighLighted() const;
    bool IsAdBadgeShown() const;

protected:
    void OnCreated() override;

private:
    Ref<GameObject> _highLight;
    Ref<GameObject> _icAds;
    Ref<Image> _img;
    bool _isRequireAds = false;
    Ref<SelectBg> _master;
    std::shared_ptr<const Sprite> _bgImage;
};

}  // namespace vb
