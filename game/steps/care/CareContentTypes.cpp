#include "game/steps/care/CareContentTypes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/scene2d/Layers.h"
#include "game/steps/care/AcnePicker.h"
#include "game/steps/care/CurlEf.h"
#include "game/steps/care/FaceCleaner.h"
#include "game/steps/care/FaceCream.h"
#include "game/steps/care/FaceShave.h"
#include "game/steps/care/FaceWash.h"
#include "game/steps/care/FacialGelWash.h"
#include "game/steps/care/NoseFlip.h"
#include "game/steps/care/Perfume.h"
#include "game/steps/care/SwellingReduction.h"
#include "game/steps/paint/CheekPaint.h"
#include "game/steps/paint/FacialGelPaint.h"
#include "game/steps/paint/NosePaint.h"

namespace vb {

namespace {

// Each care step, the list whose length is its number of spots and the lists indexed by spot.
struct SpotLists {
    const char* step;
    const char* counted;
    std::vector<const char*> perSpot;
};
const SpotLists CARE_STEPS[] = {
    {"AcnePicker", "_acneSpot", {"_acneSpot", "_animation"}},
    {"FaceCream", "_creamSpot", {"_creamSpot"}},
    {"SwellingReduction", "_acneSpot", {"_acneSpot"}},
    {"Perfume", "_smellySpot", {"_smoke"}},
};

// The steps that close with the tool put away and a sparkle; each logs the event its template
// names, and one whose template names none finishes unseen by the analytics.
const char* const FINISHED_BY_HAND[] = {"AcnePicker",  "FaceCream", "SwellingReduction",
                                        "Perfume",     "FaceWash",  "FacialGelWash",
                                        "FaceCleaner", "FaceShave"};

// The number of entries of a list field the template sets (0 when it leaves it empty).
int ListLength(const ComponentData& data, const std::string& field) {
    for (const ComponentData::Value& v : data.values) {
        if (v.field->name != field) continue;
        std::vector<ObjectPathUse> uses;
        v.field->collectPaths(v.stored.get(), uses);
        return static_cast<int>(uses.size());
    }
    return 0;
}

// The spot indices of the focus points and whether a node is tagged as a tool, all through.
void Scan(const TemplateNode& node, std::vector<int>& indices, bool& tool) {
    for (const ComponentData& c : node.components) {
        if (c.type->name != "FocusPoint") continue;
        const int* index = c.Get<int>("_customData");
        indices.push_back(index ? *index : 0);
    }
    if (node.tag == "Tools") tool = true;
    for (const TemplateNode& child : node.children) Scan(child, indices, tool);
}
}  // namespace

void CareContentTypes::Register(TypeRegistry& registry) {
    DeclareType<AcnePicker>(registry, "AcnePicker");
    DeclareType<FaceCream>(registry, "FaceCream");
    DeclareType<SwellingReduction>(registry, "SwellingReduction");
    DeclareType<Perfume>(registry, "Perfume");
    DeclareType<FaceWash>(registry, "FaceWash");
    DeclareType<FacialGelWash>(registry, "FacialGelWash");
    DeclareType<FaceCleaner>(registry, "FaceCleaner");
    DeclareType<FaceShave>(registry, "FaceShave");
    DeclareType<CurlEf>(registry, "CurlEf");
    DeclareType<NoseFlip>(registry, "NoseFlip");
    DeclareType<FacialGelPaint>(registry, "FacialGelPaint");
    DeclareType<NosePaint>(registry, "NosePaint");
    DeclareType<CheekPaint>(registry, "CheekPaint");
    // The cheek brush stays still for a press on the catalog, whose elements lie on this layer.
    Layers::SetName(CheekPaint::CATALOG_LAYER, CheekPaint::CATALOG_LAYER_NAME);
    RegisterSpotRule(registry);
    RegisterEventRule(registry);
}

void CareContentTypes::RegisterEventRule(TypeRegistry& registry) {
    registry.AddTemplateRule("care step event", [](const Template& tmpl, const RuleReport& report) {
        for (const char* kind : FINISHED_BY_HAND) {
            const ComponentData* step = tmpl.RootComponent(kind);
            if (!step) continue;
            const std::string* event = step->Get<std::string>("_completedEvent");
            if (!event || event->empty())
                report(std::string(kind) + "._completedEvent",
                       "is not set: the step would finish without its analytics event");
        }
    });
}

void CareContentTypes::RegisterSpotRule(TypeRegistry& registry) {
    registry.AddTemplateRule("care step spots", [](const Template& tmpl, const RuleReport& report) {
        for (const SpotLists& lists : CARE_STEPS) {
            const ComponentData* step = tmpl.RootComponent(lists.step);
            if (!step || tmpl.Roots().empty()) continue;
            const int spots = ListLength(*step, lists.counted);
            std::vector<int> indices;
            bool tool = false;
            Scan(tmpl.Roots().front(), indices, tool);
            std::sort(indices.begin(), indices.end());
            std::vector<int> wanted(static_cast<size_t>(spots));
            for (int i = 0; i < spots; ++i) wanted[static_cast<size_t>(i)] = i;
            // Each spot is reached by one focus point, or the step never (or twice) counts it.
            if (indices != wanted)
                report(std::string(lists.step) + "." + lists.counted,
                       "has " + std::to_string(spots) +
                           " entries; the focus points must carry the indices 0 to " +
                           std::to_string(spots - 1) + " once each");
            for (const char* perSpot : lists.perSpot)
                if (ListLength(*step, perSpot) < spots)
                    report(std::string(lists.step) + "." + perSpot,
                           "has fewer entries than the step has spots");
            if (!tool)
                report(lists.step, "no object tagged \"Tools\": nothing can reach the spots");
        }
    });
}

}  // namespace vb
