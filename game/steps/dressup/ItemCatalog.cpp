/*
 * Shows one wearable in a pooled cell and turns a click into a selection, with a rewarded ad in
 * between while the item is locked. InitItem can run many times on the same cell, so it resets the
 * picture, badge, highlight and entry animation. A selection ends in the Catalog, which unmarks
 * the previous cell, dresses the doll and saves the choice.
 */
#include "game/steps/dressup/ItemCatalog.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Notifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/UserData.h"
#include "game/doll/ItemWearableSO.h"
#include "game/services/AdsManager.h"
#include "game/steps/dressup/Catalog.h"

namespace vb {

namespace {
// The share of the card's face a picture may fill, leaving a rim.
constexpr float PICTURE_ROOM = 0.86f;
// The card starts 200 units below its place and rises to local y 0.
constexpr float ENTRY_DROP = -200;
constexpr float ENTRY_TIME = 0.5f;
}  // namespace

void ItemCatalog::DeclareFields(Fields<ItemCatalog>& f) {
    f.Field("_icAds", &ItemCatalog::_icAds)
        .Field("_highLight", &ItemCatalog::_highLight)
        .Field("_image", &ItemCatalog::_image)
        .Field("_bg", &ItemCatalog::_bg);
}

void ItemCatalog::OnCreated() {
    if (auto* button = GetComponent<Button>()) {
        Ref<ItemCatalog> self(*this);
        button->OnClick().AddListener([self] {
            if (ItemCatalog* cell = self.Get()) cell->OnClickItem();
        });
    }
}

float ItemCatalog::FitScale(Vector2 picture, Vector2 room) {
    // An empty picture or an unknown room keeps scale 1, which also avoids a division by zero.
    if (picture.x <= 0 || picture.y <= 0 || room.x <= 0 || room.y <= 0) return 1;
    // The smaller ratio keeps the whole picture inside: 200 by 100 in a room of 100 by 100 gives
    // min(0.5, 1) = 0.5.
    return std::min(room.x / picture.x, room.y / picture.y);
}

Vector2 ItemCatalog::PictureRoom() const {
    const CanvasGroup* body = _bg.Get();
    const RectTransform* face =
        body ? body->GetGameObject().GetComponent<RectTransform>() : nullptr;
    return face ? face->Size() * PICTURE_ROOM : Vector2{};
}

// Null data is accepted: the cell gets an empty name and a default sprite, and asks for no ad.
void ItemCatalog::InitItem(const std::shared_ptr<const ItemWearableSO>& data, int index) {
    _data = data;
    GetGameObject().SetName(data ? data->Name() : std::string());
    if (Image* image = _image.Get()) {
        const AssetRef<Sprite>* preview = data ? &data->PreviewImg() : nullptr;
        const Sprite sprite = preview && *preview ? *preview->asset : Sprite();
        image->SetSprite(sprite);
        // The native size (the picture's art pixels), scaled to fill the card whole.
        const Vector2 size = sprite.size * ImageLoader::PIXELS_PER_UNIT;
        image->GetRectTransform().SetSize(size);
        const float scale = FitScale(size, PictureRoom());
        image->GetTransform().SetLocalScale({scale, scale, scale});
    }
    // An ad is asked for only when the item is a reward item and has not been unlocked yet.
    _isRequireAds = data && !UserData::CheckUnlock(data->Name()) && data->IsReward();
    if (GameObject* badge = _icAds.Get()) badge->SetActive(_isRequireAds);
    ToggleHightLight(false);
    FadeIn(index);
}

void ItemCatalog::FadeIn(int index) {
    CanvasGroup* body = _bg.Get();
    if (!body) return;
    // A refilled cell may still be running its last entry, so both tweens are stopped before the
    // start pose is set.
    Tweens::Kill(*body);
    Tweens::Kill(body->GetTransform());
    body->GetTransform().SetLocalPosition({0, ENTRY_DROP, 0});
    body->SetAlpha(0);
    const float column = static_cast<float>(index);
    // Columns enter one after another, the fade lagging behind the rise: column 2 starts to rise
    // after 0.1 seconds and to fade in after 0.2.
    Tweens::Fade(*body, 1.0f, ENTRY_TIME).SetDelay(column * 0.1f);
    Tweens::MoveLocalY(body->GetTransform(), 0.0f, ENTRY_TIME).SetDelay(column * 0.05f);
}

void ItemCatalog::OnClickItem() {
    if (!_isRequireAds) {
        Select();
        return;
    }
    // The ad can outlive the cell, so the reward callback looks the cell up again and does nothing
    // if it is gone.
    Ref<ItemCatalog> self(*this);
    auto success = [self] {
        ItemCatalog* cell = self.Get();
        if (!cell) return;
        // Cleared so that later clicks select the item directly, without another ad.
        cell->_isRequireAds = false;
        // The unlock key is the item asset's own name (content keeps it equal to Name).
        if (cell->_data) UserData::SetUnlock(cell->_data->AssetName());
        cell->Select();
    };
    // Runs when the ad closed before the player earned the reward: say so, the item stays
    // locked.
    auto closedEarly = [] { Notifier::Tell(NO_REWARD_TEXT); };
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowRewardAds(success, closedEarly);
    } else {
        Notifier::Tell("No Ads Available!");
    }
}

void ItemCatalog::Select() {
    // The highlight is set here because OnSelectItem only clears the previous cell's frame and
    // leaves the new one to its caller.
    ToggleHightLight(true);
    if (GameObject* badge = _icAds.Get()) badge->SetActive(false);
    if (Catalog* catalog = Catalog::Instance()) catalog->OnSelectItem(*this);
}

void ItemCatalog::ToggleHightLight(bool isEnable) {
    if (GameObject* frame = _highLight.Get()) frame->SetActive(isEnable);
}

bool ItemCatalog::IsHighLighted() const {
    GameObject* frame = _highLight.Get();
    return frame && frame->ActiveSelf();
}

bool ItemCatalog::IsAdBadgeShown() const {
    GameObject* badge = _icAds.Get();
    return badge && badge->ActiveSelf();
}

}  // namespace vb
