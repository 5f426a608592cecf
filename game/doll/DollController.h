#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/Configs.h"

namespace vb {

template <class T>
class Fields;
class Canvas;
class ItemWearable;
class ItemWearableSO;
class SpriteRenderer;
class Template;
class Text;

// The doll on screen: its own renderer draws the body and its head child the head; one parent
// per wearable slot holds that slot's worn item. It applies the dressing rules between slots,
// shows the care overlays, the sparkle and the check-out score. Made from the doll template by
// the play controller, the lobby, the check-out and the tools, which own and destroy it.
class DollController : public Component {
public:
    using ItemPtr = std::shared_ptr<const ItemWearableSO>;
    // What the doll asks of the play it is in: whether the cheek step has been reached, and
    // whether an item is the doll's default for its slot. Unset answers come from the scene's
    // rules, which the play controller sets while it lives; without either they are false.
    struct PlayRules {
        std::function<bool()> isPaintCheek;
        std::function<bool(const ItemPtr&)> isDefaultItem;
    };

    static constexpr int SCORE_LIFT = 100;
    // A locked doll's silhouette: a deep lavender that reads as a figure on the pastel lobby.
    static constexpr Color LOCK_TINT{0.36f, 0.3f, 0.52f, 1};
    static constexpr float SCORE_SECONDS = 2.0f;

    static void DeclareFields(Fields<DollController>& fields);

    GameObject* Head() const { return _head.Get(); }
    // The slot parent at `index`, or null (with a log line) outside the template's slots.
    GameObject* GetSlotParent(int index) const;
    int SlotCount() const { return static_cast<int>(_wearableSlot.size()); }
    static int GetWearableSlot(Configs::WEARABLE_SLOT type);
    void CreateDollSkin(const AssetRef<Sprite>& head, const AssetRef<Sprite>& body);
    // Puts `data` on, replacing the item of its slot at once.
    void CreateSlotVisual(const ItemPtr& data, bool isLock, bool isClick);
    bool CheckWearingDress() const;
    bool CheckExistItem(const ItemPtr& data, int targetIndex) const;
    void UpdateSlotVisual(int targetIndex, int variable);
    ItemWearable* GetCurrentItem(int index) const;
    void ToggleDirty(bool isEnable);
    void ToggleFacialHair(bool isEnable);
    void ToggleFacialGel(bool isEnable);
    // Hair behind the ears (while earrings are chosen), kept for hairdos put on meanwhile.
    void TuckHair(bool isTucked);
    bool IsHairTucked() const { return _hairTucked; }
    void LockDoll(bool isLock);
    void ShowDollRandom();
    void SetDollOffset();
    void InitScore(int score);
    void ShowBlinkEffect(Vector3 pos);

    void SetPlayRules(PlayRules rules) { _rules = std::move(rules); }
    // The owner is whoever set them: only it clears them again (ClearSceneRules).
    static void SetSceneRules(PlayRules rules, const void* owner);
    static void ClearSceneRules(const void* owner);
    SpriteRenderer* BodyRenderer() const;
    SpriteRenderer* HeadRenderer() const;
    Text* ScoreText() const { return _textScore.Get(); }

protected:
    void OnCreated() override;

private:
    Routine TextEffect(int score);
    bool IsPaintCheek() const;
    bool IsDefaultItem(const ItemPtr& item) const;
    bool ValidIndex(int index, const char* operation) const;

    std::vector<Ref<GameObject>> _wearableSlot;
    std::shared_ptr<const Template> _prefItem;
    std::shared_ptr<const Template> _prefabBlinkEffect;
    Ref<GameObject> _dirty;
    Ref<GameObject> _facialHair;
    Ref<GameObject> _facialGel;
    Ref<GameObject> _head;
    Ref<Canvas> _scoreCanvas;
    Ref<Text> _textScore;
    Ref<GameObject> _icRandom;
    std::vector<Ref<ItemWearable>> _slotCache;

    PlayRules _rules;
    // Where the template puts the top of the head: heads of every jaw length hang from it, so
    // each one meets the face items drawn in the shared geometry.
    float _headTop = 0;
    bool _hasHeadTop = false;
    bool _hairTucked = false;
};

}  // namespace vb
