/*
 * Runs one background cell: it shows a picture, and a tap passes the cell to its SelectBg, either
 * directly or after a rewarded ad. InitItem has to run before taps have an effect, since
 * OnClickItem returns while _master is empty. A tap does not light the cell's own frame here; the
 * master does that through ToggleHighLight, so it can turn the previous cell off at the same time.
 */
#include "game/steps/dressup/ItemSelectBg.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Notifier.h"
#include "game/services/AdsManager.h"
#include "game/steps/dressup/SelectBg.h"

namespace vb {

void ItemSelectBg::DeclareFields(Fields<ItemSelectBg>& f) {
    f.Field("_highLight", &ItemSelectBg::_highLight)
        .Field("_icAds", &ItemSelectBg::_icAds)
        .Field("_img", &ItemSelectBg::_img);
}

void ItemSelectBg::OnCreated() {
    if (auto* button = GetComponent<Button>()) {
        Ref<ItemSelectBg> self(*this);
        button->OnClick().AddListener([self] {
            if (ItemSelectBg* cell = self.Get()) cell->OnClickItem();
        });
    }
}

void ItemSelectBg::InitItem(std::shared_ptr<const Sprite> sprite, bool isAds, SelectBg& master) {
    _bgImage = std::move(sprite);
    // A null picture becomes a default Sprite, so the image does not keep the one set before.
    if (Image* image = _img.Get()) image->SetSprite(_bgImage ? *_bgImage : Sprite());
    _isRequireAds = isAds;
    if (GameObject* badge = _icAds.Get()) badge->SetActive(isAds);
    _master = Ref<SelectBg>(master);
    ToggleHighLight(false);
}

void ItemSelectBg::OnClickItem() {
    SelectBg* master = _master.Get();
    if (!master) return;
    if (!_isRequireAds) {
        master->OnChooseBg(*this);
        return;
    }
    // The ad may end after the step has gone, so the callback looks up the cell and its master
    // again.
    Ref<ItemSelectBg> self(*this);
    // The unlock lasts while the step is shown: nothing is saved.
    auto success = [self] {
        ItemSelectBg* cell = self.Get();
        SelectBg* step = cell ? cell->_master.Get() : nullptr;
        if (!step) return;
        // Cleared before the choice: later taps on this cell go straight to OnChooseBg without
        // another ad.
        cell->_isRequireAds = false;
        step->OnChooseBg(*cell);
        if (GameObject* badge = cell->_icAds.Get()) badge->SetActive(false);
    };
    auto failed = [] { Notifier::Tell("No Ads Available!"); };
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardAds(success, failed);
    else
        failed();
}

void ItemSelectBg::ToggleHighLight(bool isEnable) {
    if (GameObject* frame = _highLight.Get()) frame->SetActive(isEnable);
}

bool ItemSelectBg::IsHighLighted() const {
    GameObject* frame = _highLight.Get();
    return frame && frame->ActiveSelf();
}

bool ItemSelectBg::IsAdBadgeShown() const {
    GameObject* badge = _icAds.Get();
    return badge && badge->ActiveSelf();
}

}  // namespace vb
