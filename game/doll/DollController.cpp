/*
 * Dresses a doll and shows its state. CreateSlotVisual turns an item record into a template
 * instance under a slot object and remembers it in _slotCache, which runs parallel to
 * _wearableSlot; later queries, recolouring, hair tucking and the lift for the score screen work
 * from that cache. OnCreated must run first, as it sizes the cache and measures where the head's
 * top edge sits. Questions that depend on game progress are put to rule callbacks, the doll's own
 * before those set for the scene.
 */
#include "game/doll/DollController.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunSlot.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/doll/BlinkEffect.h"
#include "game/doll/ItemWearable.h"
#include "game/doll/ItemWearableSO.h"
#include "game/services/SFXManager.h"

namespace vb {

namespace {
using Slot = Configs::WEARABLE_SLOT;
constexpr const char* PLAY_SCENE = "Main";
constexpr int SHOE_INDEX = static_cast<int>(Slot::SHOE);
constexpr int LOWER_INDEX = static_cast<int>(Slot::BODY_LOWER);
constexpr int UPPER_INDEX = static_cast<int>(Slot::BODY_UPPER);

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void Tint(SpriteRenderer* renderer, Color color) {
    if (renderer) renderer->SetColor(color);
}
void Lift(SpriteRenderer* renderer, int orders) {
    if (renderer) renderer->SetSortingOrder(renderer->SortingOrder() + orders);
}
// Distance from the pivot up to the sprite's top edge: a height of 2 with the pivot at 0.25 gives
// 1.5.
float TopOffset(const Sprite& sprite) {
    return sprite.size.y * (1.0f - sprite.pivot.y);
}
}  // namespace

void DollController::DeclareFields(Fields<DollController>& f) {
    f.Field("_wearableSlot", &DollController::_wearableSlot)
        .Field("_prefItem", &DollController::_prefItem)
        .Field("_prefabBlinkEffect", &DollController::_prefabBlinkEffect)
        .Field("_dirty", &DollController::_dirty)
        .Field("_facialHair", &DollController::_facialHair)
        .Field("_facialGel", &DollController::_facialGel)
        .Field("_head", &DollController::_head)
        .Field("_scoreCanvas", &DollController::_scoreCanvas)
        .Field("_textScore", &DollController::_textScore)
        .Field("_icRandom", &DollController::_icRandom);
}

void DollController::OnCreated() {
    // Same length as the slot list, so an index that passes ValidIndex is also good for the cache.
    _slotCache.assign(_wearableSlot.size(), Ref<ItemWearable>());
    // The top edge is measured on the template's own head, before CreateDollSkin swaps the sprite.
    // Without a head sprite here, later heads stay where the template put them.
    if (SpriteRenderer* head = HeadRenderer(); head && head->GetSprite()) {
        _headTop = _head->GetTransform().LocalPosition().y + TopOffset(*head->GetSprite());
        _hasHeadTop = true;
    }
}

SpriteRenderer* DollController::BodyRenderer() const {
    return GetComponent<SpriteRenderer>();
}

SpriteRenderer* DollController::HeadRenderer() const {
    return _head ? _head->GetComponent<SpriteRenderer>() : nullptr;
}

bool DollController::ValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < static_cast<int>(_wearableSlot.size())) return true;
    Log::Line(Name() + ":_wearableSlot: " + operation + " asks for slot " + std::to_string(index) +
              ", the template has " + std::to_string(_wearableSlot.size()));
    return false;
}

// Null has two causes: an index out of range, which is logged, or a slot entry with no object,
// which is not.
GameObject* DollController::GetSlotParent(int index) const {
    return ValidIndex(index, "GetSlotParent") ? _wearableSlot[static_cast<size_t>(index)].Get()
                                              : nullptr;
}

// Several kinds share one slot, so putting one on removes the other: HAND_LOWER (14) lands in 13,
// HAIR_BACK (15) and HAIR_TANGLE (16) in 4. Methods that take a plain index do not fold it;
// callers pass the result of this one.
int DollController::GetWearableSlot(Configs::WEARABLE_SLOT type) {
    if (type == Slot::HAND || type == Slot::HAND_LOWER) return static_cast<int>(Slot::HAND);
    if (type == Slot::HAIR || type == Slot::HAIR_BACK || type == Slot::HAIR_TANGLE)
        return static_cast<int>(Slot::HAIR);
    return static_cast<int>(type);
}

void DollController::CreateDollSkin(const AssetRef<Sprite>& head, const AssetRef<Sprite>& body) {
    if (SpriteRenderer* renderer = BodyRenderer()) renderer->SetSprite(body.Asset());
    SpriteRenderer* renderer = HeadRenderer();
    if (!renderer) return;
    renderer->SetSprite(head.Asset());
    // Heads differ in height, so the top edge is held in place instead of the pivot. With the top
    // at 3, a head 5 high with its pivot at 0.5 is placed at y = 0.5.
    if (_hasHeadTop && head.Asset()) {
        Transform& t = _head->GetTransform();
        Vector3 p = t.LocalPosition();
        p.y = _headTop - TopOffset(*head.Asset());
        t.SetLocalPosition(p);
    }
}

// Everything that can fail is checked before the old item is destroyed, so a missing record, slot
// or template leaves the doll dressed as it was. The cache is updated before the rules on shoes
// and lower wear, which look up the neighbouring slots through it.
void DollController::CreateSlotVisual(const ItemPtr& data, bool isLock, bool isClick) {
    if (!data) {
        Log::Line(Name() + ": CreateSlotVisual without an item record; nothing is put on");
        return;
    }
    const int k = GetWearableSlot(data->Type());
    GameObject* parent = GetSlotParent(k);
    if (!parent) return;
    if (!_prefItem) {
        Log::Line(Name() + ":_prefItem: no item template; \"" + data->AssetName() + "\" not shown");
        return;
    }
    GameObject* object = _prefItem->Instantiate(Vector3::Zero(), Vector3::Zero());
    ItemWearable* item = object ? object->GetComponent<ItemWearable>() : nullptr;
    if (!item) {
        Log::Line(_prefItem->ResourcePath() + ": the item template has no ItemWearable");
        // The instance has no slot parent yet, so nothing else would remove it.
        if (object) GameObject::DestroyImmediate(*object);
        return;
    }
    item->SetItemData(data);

    // The previous item goes at once, so the slot never shows two items, even for a frame.
    Transform& slot = parent->GetTransform();
    // Counts down so that removing a child does not shift the ones still to visit.
    for (int i = slot.ChildCount() - 1; i >= 0; --i)
        GameObject::DestroyImmediate(slot.GetChild(i)->GetGameObject());
    object->GetTransform().SetParent(&slot, true);
    _slotCache[static_cast<size_t>(k)] = item;
    item->UpdateVisual(0);
    // New hair takes over the state last given to TuckHair, which may have been called while other
    // hair, or none, was worn.
    if (data->Type() == Slot::HAIR) item->SetTucked(_hairTucked);

    if (isLock) item->SetLockItem();
    const Slot type = data->Type();
    // Blush waits for the cheek step, on every doll of the play scene.
    if (type == Slot::CHEEK && Engine::Instance().Scenes().ActiveScene().Name() == PLAY_SCENE &&
        !IsPaintCheek())
        object->SetActive(false);
    if (type == Slot::LEG) {
        ItemWearable* shoe = GetCurrentItem(SHOE_INDEX);
        if (!shoe) return;
        // Default shoes would poke through leg wear; a chosen pair is worn over it.
        if (IsDefaultItem(shoe->Data())) shoe->GetGameObject().SetActive(false);
    }
    if (type == Slot::BODY_UPPER) {
        ItemWearable* lower = GetCurrentItem(LOWER_INDEX);
        if (!lower) return;
        // Works both ways: a dress hides the lower item but keeps it in its slot, and a later top
        // that is not a dress shows it again.
        lower->GetGameObject().SetActive(!data->IsSkirt());
    }
    if (isClick) ShowBlinkEffect(object->GetTransform().Position());
}

namespace {
// A local static is built on first use, so it does not depend on the initialisation order of other
// files.
RunSlot<DollController::PlayRules>& SceneRules() {
    static RunSlot<DollController::PlayRules> slot;
    return slot;
}
}  // namespace

void DollController::SetSceneRules(PlayRules rules, const void* owner) {
    SceneRules().Set(std::move(rules), owner);
}

void DollController::ClearSceneRules(const void* owner) {
    SceneRules().Clear(owner);
}

// The doll's own rule wins, then the scene's; with neither set the answer is false, which keeps
// blush hidden in the play scene.
bool DollController::IsPaintCheek() const {
    if (_rules.isPaintCheek) return _rules.isPaintCheek();
    const PlayRules& scene = SceneRules().Get();
    return scene.isPaintCheek && scene.isPaintCheek();
}

// Falls back separately from the cheek rule, so a doll may override just one. With no rule nothing
// counts as default, and shoes stay visible over leg wear.
bool DollController::IsDefaultItem(const ItemPtr& item) const {
    if (_rules.isDefaultItem) return _rules.isDefaultItem(item);
    const PlayRules& scene = SceneRules().Get();
    return scene.isDefaultItem && scene.isDefaultItem(item);
}

bool DollController::CheckWearingDress() const {
    ItemWearable* upper = GetCurrentItem(UPPER_INDEX);
    return upper && upper->Data() && upper->Data()->IsSkirt();
}

// An empty slot gives false, even when the record asked about is null.
bool DollController::CheckExistItem(const ItemPtr& data, int targetIndex) const {
    ItemWearable* item = GetCurrentItem(targetIndex);
    return item && item->Data() == data;
}

void DollController::UpdateSlotVisual(int targetIndex, int variable) {
    if (ItemWearable* item = GetCurrentItem(targetIndex)) item->UpdateVisual(variable);
}

// Unlike ValidIndex this stays silent: an index out of range reads as an empty slot, and before
// OnCreated every slot does.
ItemWearable* DollController::GetCurrentItem(int index) const {
    if (index < 0 || index >= static_cast<int>(_slotCache.size())) return nullptr;
    return _slotCache[static_cast<size_t>(index)].Get();
}

void DollController::ToggleDirty(bool isEnable) {
    SetActive(_dirty, isEnable);
}
void DollController::ToggleFacialHair(bool isEnable) {
    SetActive(_facialHair, isEnable);
}
void DollController::ToggleFacialGel(bool isEnable) {
    SetActive(_facialGel, isEnable);
}

void DollController::TuckHair(bool isTucked) {
    // Kept even when no hair is worn, for the next hair put on.
    _hairTucked = isTucked;
    if (ItemWearable* hair = GetCurrentItem(GetWearableSlot(Slot::HAIR))) hair->SetTucked(isTucked);
}

// Tints body and head only, not the worn items. Unlocking sets plain white instead of restoring an
// earlier colour.
void DollController::LockDoll(bool isLock) {
    const Color color = isLock ? LOCK_TINT : Color::White();
    Tint(BodyRenderer(), color);
    Tint(HeadRenderer(), color);
}

void DollController::ShowDollRandom() {
    SetActive(_icRandom, true);
    LockDoll(true);
}

// The lift is added to the current order, so a second call raises body and head again.
void DollController::SetDollOffset() {
    Lift(BodyRenderer(), SCORE_LIFT);
    Lift(HeadRenderer(), SCORE_LIFT);
    for (const Ref<ItemWearable>& item : _slotCache)
        if (item) item->SetItemFront();
}

void DollController::InitScore(int score) {
    if (!_scoreCanvas || !_textScore) {
        Log::Line(Name() + ":_scoreCanvas: no score canvas or text; score " +
                  std::to_string(score) + " not shown");
        return;
    }
    _scoreCanvas->GetGameObject().SetActive(true);
    _scoreCanvas->SetCamera(Camera::Main());
    _textScore->SetText("0");
    StartRoutine(TextEffect(score));
}

// Counts from 0 up to the score with a slow start and end: for a score of 64, a quarter of the
// time shows 10 and half of it 32. Time is clamped to 1, so the last text written is the full
// score.
Routine DollController::TextEffect(int score) {
    float elapsed = 0;
    // The frame that started the count is skipped, so its delta time does not add to the elapsed
    // time.
    co_await Wait::NextFrame();
    while (true) {
        elapsed += Time::DeltaTime();
        const float t = Mathf::Clamp01(elapsed / SCORE_SECONDS);
        const float s = Mathf::SmoothStep(0, 1, t);
        // Tested on each pass, as the text may be destroyed while the routine waits between
        // frames.
        if (_textScore)
            _textScore->SetText(std::to_string(Mathf::RoundToInt(static_cast<float>(score) * s)));
        if (t >= 1) co_return;
        co_await Wait::NextFrame();
    }
}

// Without a template there is neither sparkle nor sound.
void DollController::ShowBlinkEffect(Vector3 pos) {
    if (!_prefabBlinkEffect) {
        Log::Line(Name() + ":_prefabBlinkEffect: no sparkle template");
        return;
    }
    GameObject* object = _prefabBlinkEffect->Instantiate(Vector3::Zero(), Vector3::Zero());
    if (!object) return;
    object->GetTransform().SetParent(&GetTransform(), false);
    // Set after parenting, so the sparkle ends up at the given world position wherever the doll
    // stands.
    object->GetTransform().SetPosition(pos);
    // BlinkEffect is what removes the object after its lifetime; an instance without one would
    // stay on the doll, so it is destroyed here.
    if (BlinkEffect* effect = object->GetComponent<BlinkEffect>())
        effect->DestroyEffect();
    else
        GameObject::Destroy(*object);
    // Instance gives null once the sound service has been destroyed, as during shutdown.
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::SPARKLE, 1);
}

}  // namespace vb
