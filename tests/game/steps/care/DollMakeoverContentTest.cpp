#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vb::test {

namespace {
using nlohmann::json;
using Sprites = std::set<std::string>;

json Read(const std::string& path) {
    std::ifstream in(std::string(VB_SOURCE_DIR) + "/content/" + path + ".json");
    return in ? json::parse(in) : json();
}

std::vector<std::string> Sequence(int doll) {
    return Read("Sequences/Doll_" + std::to_string(doll))["fields"]["_listStep"];
}

// The step kind of a care template: its folder's last name without a pass number.
std::string Kind(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.find('_'));
}

const json* Child(const json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const json& c : node["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// Every sprite drawn under a node, skipping those whose path holds `skip`.
void Collect(const json& node, Sprites& out, const std::string& skip = "\x01") {
    for (const json& c : node.value("components", json::array()))
        if (c["type"] == "SpriteRenderer" && c["fields"].contains("sprite")) {
            const std::string sprite = c["fields"]["sprite"];
            if (sprite.find(skip) == std::string::npos) out.insert(sprite);
        }
    for (const json& c : node.value("children", json::array())) Collect(c, out, skip);
}

// The spots a care step takes off her face.
Sprites Treats(const json& step, const std::string& kind) {
    Sprites out;
    if (kind == "AcnePicker") {
        if (const json* spots = Child(step, "Spots")) Collect(*spots, out, "Popped");
    } else if (kind == "SwellingReduction") {
        if (const json* spots = Child(step, "Swellings")) Collect(*spots, out);
    } else if (kind == "FaceCream") {
        if (const json* spots = Child(step, "Redness")) Collect(*spots, out);
    } else if (kind == "FaceCleaner" || kind == "FaceShave") {
        for (const json& c : step["components"])
            if (c["type"] == "MaskTexture") out.insert(c["fields"]["_texture"].get<std::string>());
    }
    return out;
}
// The phase a step template belongs to.
std::string Phase(const std::string& path) {
    const json step = Read(path);
    for (const json& c : step["components"])
        if (c.contains("fields") && c["fields"].contains("_stepCatalog"))
            return c["fields"]["_stepCatalog"];
    return "";
}
}  // namespace

// Her spots stay put: every spot she arrives with shows on each care step before the one that
// treats it (under its "Face" layer), and on none after, whatever order her steps come in.
TEST(DollMakeoverContentTest, EverySpotShowsFromHerArrivalUntilTheStepThatTreatsIt) {
    for (int doll = 0; doll < 8; ++doll) {
        std::vector<json> care;
        std::vector<std::string> paths;
        for (const std::string& path : Sequence(doll))
            if (path.starts_with("Steps/Care/")) {
                care.push_back(Read(path));
                paths.push_back(path);
            }
        ASSERT_FALSE(care.empty()) << "doll " << doll;
        for (size_t j = 0; j < care.size(); ++j) {
            SCOPED_TRACE(paths[j]);
            Sprites expected;
            for (size_t i = j + 1; i < care.size(); ++i) {
                const Sprites later = Treats(care[i], Kind(paths[i]));
                expected.insert(later.begin(), later.end());
            }
            Sprites face;
            if (const json* layer = Child(care[j], "Face")) Collect(*layer, face);
            EXPECT_EQ(face, expected);
            // Her own art, not the shared overlays the doll carries.
            const json& fields = care[j]["components"][0]["fields"];
            for (const char* flag : {"_isDirty", "_isFacialHair", "_isFacialGel"})
                EXPECT_FALSE(fields.value(flag, false)) << flag;
        }
    }
}

// Eight different makeovers over the same games: each doll her own care steps and spot art,
// each kind of care step in at least three dolls, and the later phases for every doll, the
// photo and check-out last.
TEST(DollMakeoverContentTest, EachDollHasHerOwnCareAndEveryKindStaysInPlay) {
    std::map<std::string, std::set<int>> dollsOf;
    std::set<std::vector<std::string>> orders;
    for (int doll = 0; doll < 8; ++doll) {
        SCOPED_TRACE("doll " + std::to_string(doll));
        std::vector<std::string> kinds;
        std::set<std::string> phases;
        const std::vector<std::string> sequence = Sequence(doll);
        for (const std::string& path : sequence) {
            phases.insert(Phase(path));
            if (!path.starts_with("Steps/Care/")) continue;
            EXPECT_TRUE(path.starts_with("Steps/Care/Doll_" + std::to_string(doll) + "/")) << path;
            EXPECT_EQ(Phase(path), "SKIN_CARE") << path;
            kinds.push_back(Kind(path));
            dollsOf[kinds.back()].insert(doll);
        }
        EXPECT_TRUE(orders.insert(kinds).second) << "the same care steps as another doll";
        for (const char* phase : {"SKIN_CARE", "MAKE_UP", "DRESS_UP", "END_GAME"})
            EXPECT_TRUE(phases.contains(phase)) << phase;
        ASSERT_GE(sequence.size(), 2u);
        EXPECT_EQ(sequence[sequence.size() - 2], "Steps/Finale/CaptureImage");
        EXPECT_EQ(sequence.back(), "Steps/Finale/CheckOut");
    }
    for (const char* kind :
         {"FaceWash", "FaceCleaner", "AcnePicker", "SwellingReduction", "FaceShave",
          "FacialGelPaint", "FacialGelWash", "NosePaint", "NoseFlip", "FaceCream", "Perfume"})
        EXPECT_GE(dollsOf[kind].size(), 3u) << kind;
}

}  // namespace vb::test
