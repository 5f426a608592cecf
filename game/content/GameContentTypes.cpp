/*
 * Fills a type registry with what the game's content may contain: enum values under text names,
 * record types, and rules that judge records and templates. Register is the entry point and passes
 * one registry through this class's own steps and those of the doll, play, care, paint, shell and
 * finale code. The rules keep no state between calls: they pick out the objects that concern them,
 * return early on the others and pass each problem to the report callback. The slot names
 * registered here are also what the doll rule looks up to word its messages.
 */
#include "game/content/GameContentTypes.h"

#include "engine/content/Fields.h"

#include <string>
#include <utility>

#include "engine/content/Template.h"
#include "game/core/Configs.h"
#include "game/doll/DollContentTypes.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/ItemWearableData.h"
#include "game/doll/ItemWearableSO.h"
#include "game/doll/SequenceSO.h"
#include "game/doll/SubPiece.h"
#include "game/play/PlayContentTypes.h"
#include "game/steps/care/CareContentTypes.h"
#include "game/steps/finale/FinaleContentTypes.h"
#include "game/steps/paint/MaskTextureBase.h"
#include "game/ui/ShellContentTypes.h"

namespace vb {

namespace {
using Slot = Configs::WEARABLE_SLOT;

// The doll's item lists by field name and the slot each one holds.
constexpr std::pair<const char*, Slot> DOLL_LISTS[] = {
    {"_cheek", Slot::CHEEK},      {"_eyes", Slot::EYES},
    {"_eyeBrow", Slot::EYE_BROW}, {"_lip", Slot::LIP},
    {"_hair", Slot::HAIR},        {"_upper", Slot::BODY_UPPER},
    {"_lower", Slot::BODY_LOWER}, {"_leg", Slot::LEG},
    {"_shoe", Slot::SHOE},        {"_headFace", Slot::HEAD_FACE},
    {"_ears", Slot::EARS},        {"_neck", Slot::NECK},
    {"_facial", Slot::FACIAL},    {"_hand", Slot::HAND},
};

// Whether an item of `type` may stand in the list of `slot`: its own slot; the kinds without a
// list of their own also where the doll wears them (hair, hand) and where GetListItem answers
// for them (the cheek list).
bool ListFits(Slot type, Slot slot) {
    // An exact match is settled first, so the switch below sees only items whose type differs from
    // the list's slot.
    if (type == slot) return true;
    switch (type) {
        // For example, a HAIR_BACK item passes in _hair and in _cheek but fails in _hand. The
        // allowance runs one way: a HAIR or CHEEK item listed under the other's slot still fails.
        case Slot::HAIR_BACK:
        case Slot::HAIR_TANGLE:
            return slot == Slot::HAIR || slot == Slot::CHEEK;
        case Slot::HAND_LOWER:
            return slot == Slot::HAND || slot == Slot::CHEEK;
        // A slot added to the enum later lands here and fits only a list of its own until it gets
        // a case above.
        default:
            return false;
    }
}

// Falls back to the slot's number when the enum is not registered or the value has no name in it,
// so a report can still be worded and no null name is dereferenced.
std::string SlotName(const TypeRegistry& registry, Slot slot) {
    const EnumInfo* info = registry.FindEnum(typeid(Slot));
    const std::string* name = info ? info->NameOf(static_cast<int>(slot)) : nullptr;
    return name ? *name : std::to_string(static_cast<int>(slot));
}
}  // namespace

// Enums go in before the record types, and the calls share one registry, so the registrars called
// here must not reuse each other's names carelessly. The rule steps only hand over callbacks; slot
// names are looked up when a rule runs, not here.
void GameContentTypes::Register(TypeRegistry& registry) {
    RegisterEnums(registry);
    RegisterRecords(registry);
    DollContentTypes::Register(registry);
    PlayContentTypes::Register(registry);
    CareContentTypes::Register(registry);
    MaskTextureBase::Register(registry);
    RegisterDollRules(registry);
    RegisterStepRules(registry);
    ShellContentTypes::Register(registry);
    FinaleContentTypes::Register(registry);
}

// Text names and C++ enumerators are paired by hand. Renaming an enumerator leaves the text name
// as it was, while changing a string changes the name under which the value is known. A pair that
// joins the wrong two still compiles.
void GameContentTypes::RegisterEnums(TypeRegistry& r) {
    using C = Configs;
    r.Enum<C::GAME_STATE>(
        "GAME_STATE", {{"STANDBY", C::GAME_STATE::STANDBY}, {"PLAYING", C::GAME_STATE::PLAYING}});
    r.Enum<C::BOOLEAN>("BOOLEAN", {{"FALSE", C::BOOLEAN::FALSE}, {"TRUE", C::BOOLEAN::TRUE}});
    r.Enum<C::LAYER>(
        "LAYER", {{"BODY", C::LAYER::BODY}, {"BACK", C::LAYER::BACK}, {"FRONT", C::LAYER::FRONT}});
    r.Enum<C::SCENE_INDEX>("SCENE_INDEX",
                           {{"LOAD", C::SCENE_INDEX::LOAD}, {"MAIN", C::SCENE_INDEX::MAIN}});
    // Holds three slots more than DOLL_LISTS: HAND_LOWER, HAIR_BACK and HAIR_TANGLE, which have no
    // list field of their own. A slot left out here would appear in the doll rule's messages as a
    // bare number.
    r.Enum<Slot>("WEARABLE_SLOT", {{"CHEEK", Slot::CHEEK},
                                   {"EYES", Slot::EYES},
                                   {"EYE_BROW", Slot::EYE_BROW},
                                   {"LIP", Slot::LIP},
                                   {"HAIR", Slot::HAIR},
                                   {"BODY_UPPER", Slot::BODY_UPPER},
                                   {"BODY_LOWER", Slot::BODY_LOWER},
                                   {"LEG", Slot::LEG},
                                   {"SHOE", Slot::SHOE},
                                   {"HEAD_FACE", Slot::HEAD_FACE},
                                   {"EARS", Slot::EARS},
                                   {"NECK", Slot::NECK},
                                   {"FACIAL", Slot::FACIAL},
                                   {"HAND", Slot::HAND},
                                   {"HAND_LOWER", Slot::HAND_LOWER},
                                   {"HAIR_BACK", Slot::HAIR_BACK},
                                   {"HAIR_TANGLE", Slot::HAIR_TANGLE}});
    using Phase = C::STEP_CATALOG;
    r.Enum<Phase>("STEP_CATALOG", {{"SKIN_CARE", Phase::SKIN_CARE},
                                   {"MAKE_UP", Phase::MAKE_UP},
                                   {"DRESS_UP", Phase::DRESS_UP},
                                   {"ACCESSORIES", Phase::ACCESSORIES},
                                   {"END_GAME", Phase::END_GAME},
                                   {"UTILITIES", Phase::UTILITIES}});
    using Focus = C::CAMERA_FOCUS;
    r.Enum<Focus>("CAMERA_FOCUS", {{"BODY", Focus::BODY},
                                   {"FACE", Focus::FACE},
                                   {"CHEEK", Focus::CHEEK},
                                   {"BODY_SHRINK", Focus::BODY_SHRINK},
                                   {"CENTER", Focus::CENTER},
                                   {"SCREEN_SHOT", Focus::SCREEN_SHOT},
                                   {"CHECK_OUT", Focus::CHECK_OUT},
                                   {"DEFAULT", Focus::DEFAULT},
                                   {"HEAD", Focus::HEAD},
                                   {"FEET", Focus::FEET},
                                   {"NECK", Focus::NECK},
                                   {"WRISTS", Focus::WRISTS},
                                   {"EAR", Focus::EAR}});
    using Button = C::SETTING_BUTTON;
    r.Enum<Button>(
        "SETTING_BUTTON",
        {{"MUSIC", Button::MUSIC}, {"SOUND", Button::SOUND}, {"VIBRATE", Button::VIBRATE}});
    using Sound = C::SOUND_INDEX;
    r.Enum<Sound>("SOUND_INDEX", {{"BUTTON", Sound::BUTTON},
                                  {"ACNE", Sound::ACNE},
                                  {"SQUEEZE_SCREAM", Sound::SQUEEZE_SCREAM},
                                  {"WASH_FACE", Sound::WASH_FACE},
                                  {"CLEAN_FACE", Sound::CLEAN_FACE},
                                  {"GEL_PAINT", Sound::GEL_PAINT},
                                  {"GEL_WASH", Sound::GEL_WASH},
                                  {"SHAVE", Sound::SHAVE},
                                  {"PERFUME", Sound::PERFUME},
                                  {"GEL", Sound::GEL},
                                  {"SWELLING", Sound::SWELLING},
                                  {"END_STEP", Sound::END_STEP},
                                  {"SPARKLE", Sound::SPARKLE},
                                  {"CAMERA", Sound::CAMERA},
                                  {"WIN", Sound::WIN},
                                  {"NUMBER_RUN", Sound::NUMBER_RUN}});
}

void GameContentTypes::RegisterRecords(TypeRegistry& registry) {
    // Plain structs first: the records' list fields read them by their registration.
    DeclareType<SubPiece>(registry, "SubPiece");
    DeclareType<ItemWearableData>(registry, "ItemWearableData");
    DeclareType<ItemWearableSO>(registry, "ItemWearableSO");
    DeclareType<SequenceSO>(registry, "SequenceSO");
    DeclareType<DollDataSO>(registry, "DollDataSO");
}

void GameContentTypes::RegisterDollRules(TypeRegistry& registry) {
    // The test counts entries, not usable items: a list of one empty entry is reported, and a list
    // of two passes even if one of them is empty. The two lists are tested independently, so one
    // doll can yield both reports.
    registry.AddRecordRule("doll face lists", [](const Record& record, const RuleReport& report) {
        // The rule is offered records of other types too; the cast gives null for those and they
        // pass without a report.
        const auto* doll = dynamic_cast<const DollDataSO*>(&record);
        if (!doll) return;
        // The face clean-up puts on entry 1, so these hold no item or at least two.
        if (doll->GetListItem(Slot::EYES).size() == 1)
            report("_eyes", "holds exactly one item; the eyes list holds none or at least two");
        if (doll->GetListItem(Slot::LIP).size() == 1)
            report("_lip", "holds exactly one item; the lips list holds none or at least two");
    });
    // The callback keeps this pointer rather than a copy of the registry, so the registry must
    // stay alive and in place for as long as the rule can run.
    const TypeRegistry* names = &registry;
    registry.AddRecordRule(
        "doll item slots", [names](const Record& record, const RuleReport& report) {
            const auto* doll = dynamic_cast<const DollDataSO*>(&record);
            if (!doll) return;
            // Walks the table, not the doll's own fields, so a new list on the doll goes unchecked
            // until it has a row in DOLL_LISTS.
            for (const auto& [field, slot] : DOLL_LISTS) {
                const auto& list = doll->GetListItem(slot);
                for (size_t i = 0; i < list.size(); ++i) {
                    // An empty entry is a failed reference, already reported where it is.
                    if (list[i] && !ListFits(list[i]->Type(), slot)) {
                        // The index counts from zero. A HAND_LOWER item third in the hair list is
                        // reported at "_hair[2]" as a HAND_LOWER item, listed under HAIR. The loop
                        // then goes on, so every misplaced item in a doll gets its own report.
                        report(std::string(field) + "[" + std::to_string(i) + "]",
                               "item \"" + list[i]->AssetName() + "\" is a " +
                                   SlotName(*names, list[i]->Type()) + " item, listed under " +
                                   SlotName(*names, slot));
                    }
                }
            }
        });
}

void GameContentTypes::RegisterStepRules(TypeRegistry& registry) {
    // Looks only for a SelectItem component on the template's root; a template without one there
    // passes.
    registry.AddTemplateRule("selection step opens the catalog",
                             [](const Template& tmpl, const RuleReport& report) {
                                 const ComponentData* select = tmpl.RootComponent("SelectItem");
                                 if (!select) return;
                                 // Get hands back a pointer, null when it has no such value to
                                 // give. Null is reported just like false, so only a value that is
                                 // present and true passes.
                                 const bool* enabled = select->Get<bool>("_isEnableCatalog");
                                 if (!enabled || !*enabled)
                                     report(select->type->name + "._isEnableCatalog",
                                            "a selection step must open the catalog");
                             });
    registry.AddTemplateRule(
        "completion screen phase", [](const Template& tmpl, const RuleReport& report) {
            const ComponentData* complete = tmpl.RootComponent("StepComplete");
            if (!complete) return;
            // As with the catalog flag, a phase that Get cannot supply is reported like a wrong
            // one; the null test must come before the comparison that dereferences it.
            const auto* phase = complete->Get<Configs::STEP_CATALOG>("_stepCatalog");
            if (!phase || *phase != Configs::STEP_CATALOG::UTILITIES)
                report(complete->type->name + "._stepCatalog",
                       "a completion screen belongs to the UTILITIES phase");
        });
}

}  // namespace vb
