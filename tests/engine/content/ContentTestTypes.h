/*
 * Supplies the component, record and asset kind that the content tests load from JSON and text
 * files. RegisterContentTestTypes makes them known to the global type registry and the asset
 * loaders, next to the game's and the tools' own types, and has to run before a loader meets their
 * names. Probe then takes its fields from the file and notes in its creation hook what was already
 * set, so a test can tell the order of filling and hooks.
 */
#pragma once

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetLoaders.h"
#include "engine/content/Fields.h"
#include "engine/content/Record.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "game/content/GameContentTypes.h"
#include "game/core/Configs.h"
#include "game/doll/ItemWearableSO.h"
#include "game/tools/ToolsContentTypes.h"

namespace vb::test {

// A placeholder asset kind: the file's text.
struct TextAsset {
    std::string text;
};

}  // namespace vb::test

namespace vb {
// Ties the C++ type to the kind's name. The same "test-text" is used when its loader is registered
// below, and the two have to stay equal for a reference to find that loader.
template <>
struct AssetKind<test::TextAsset> {
    static constexpr const char* NAME = "test-text";
};
}  // namespace vb

namespace vb::test {

// A component with a field of every kind; its creation hook notes what it saw.
struct Probe : Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Configs::STEP_CATALOG phase = Configs::STEP_CATALOG::SKIN_CARE;
    Vector2 v2;
    Vector3 v3;
    Color tint;
    AssetRef<Sprite> icon;
    AssetRef<TextAsset> text;
    std::shared_ptr<const ItemWearableSO> item;
    std::shared_ptr<const Template> prefab;
    Ref<GameObject> target;
    Ref<Probe> other;
    std::vector<int> numbers;
    std::vector<Ref<GameObject>> slots;
    std::array<float, 3> triple{};
    std::vector<Configs::WEARABLE_SLOT> kinds;
    std::vector<std::vector<int>> grid;

    // Shared by all probes of the process and not reset, so a test has to compare it with a value
    // read beforehand.
    static inline int created = 0;
    // Stays at -1 until the hook has run, which tells "no hook yet" from a hook that saw a count
    // of 0.
    int countAtCreate = -1;
    GameObject* targetAtCreate = nullptr;

protected:
    void OnCreated() override {
        ++created;
        countAtCreate = count;
        targetAtCreate = target.Get();
    }
};

// A record that refers to another of its kind, for sharing and cycles.
struct Link : Record {
    std::string label;
    std::shared_ptr<const Link> next;
};

// The static's initialiser runs once per process, so each test's SetUp may call this without
// registering the types again.
inline void RegisterContentTestTypes() {
    static bool done = [] {
        TypeRegistry& r = TypeRegistry::Global();
        GameContentTypes::Register(r);
        ToolsContentTypes::Register(r);
        Fields<Probe>("Probe", r)
            .Field("flag", &Probe::flag)
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("label", &Probe::label)
            .Field("phase", &Probe::phase)
            .Field("v2", &Probe::v2)
            .Field("v3", &Probe::v3)
            .Field("tint", &Probe::tint)
            .Field("icon", &Probe::icon)
            .Field("text", &Probe::text)
            .Field("item", &Probe::item)
            .Field("prefab", &Probe::prefab)
            .Field("target", &Probe::target)
            .Field("other", &Probe::other)
            .Field("numbers", &Probe::numbers)
            .Field("slots", &Probe::slots)
            .Field("triple", &Probe::triple)
            .Field("kinds", &Probe::kinds)
            .Field("grid", &Probe::grid);
        Fields<Link>("Link", r).Field("label", &Link::label).Field("next", &Link::next);
        // Takes the first line only and drops its line break, so a file holding "hello\n" gives
        // the text "hello".
        AssetLoaders::Register("test-text", {".txt"}, [](const std::filesystem::path& file) {
            std::ifstream in(file);
            auto asset = std::make_shared<TextAsset>();
            std::getline(in, asset->text);
            return AssetLoaders::Result{asset, {}};
        });
        return true;
    }();
    (void)done;
}

}  // namespace vb::test
