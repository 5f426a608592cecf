/*
 * Checks how a record is turned back into JSON, both from scratch and over the text of an earlier
 * file. Swatch and its enum are registered in a private registry that the three tests share, and
 * Keys reads the order of the written fields, which matters as much as their values. The last test
 * closes the loop by writing a record, loading it through ContentLoader and encoding it again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/Fields.h"
#include "engine/content/Record.h"
#include "engine/content/RecordWriter.h"
#include "engine/math/Vector3.h"
#include "engine/storage/TempDir.h"

namespace vb {
namespace {

enum class Shade { LIGHT = 0, DARK = 1 };

// A record with one field of each kind the writer knows.
struct Swatch : Record {
    std::string name;
    // The defaults set here decide what is left out when writing over an existing file, so
    // changing one changes the expected keys.
    float weight = 1;
    Shade shade = Shade::LIGHT;
    Vector3 offset;
    std::vector<float> steps;
    std::optional<int> limit;
    bool shiny = false;
};

const TypeRegistry& Registry() {
    // Built once, on the first call. The order of the Field calls is the order in which Encode
    // writes the fields.
    static TypeRegistry registry = [] {
        TypeRegistry r;
        r.Enum<Shade>("Shade", {{"LIGHT", Shade::LIGHT}, {"DARK", Shade::DARK}});
        Fields<Swatch>("Swatch", r)
            .Field("name", &Swatch::name)
            .Field("weight", &Swatch::weight)
            .Field("shade", &Swatch::shade)
            .Field("offset", &Swatch::offset)
            .Field("steps", &Swatch::steps)
            .Field("limit", &Swatch::limit)
            .Field("shiny", &Swatch::shiny);
        return r;
    }();
    return registry;
}

// Takes ordered_json because it keeps insertion order; plain nlohmann::json sorts its keys and
// would hide a wrong order.
std::vector<std::string> Keys(const nlohmann::ordered_json& fields) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : fields.items()) keys.push_back(key);
    return keys;
}

TEST(RecordWriterTest, WritesEveryFieldInDeclarationOrderWithShortFloatsAndNames) {
    Swatch swatch;
    swatch.name = "Rose";
    swatch.weight = 0.55f;
    swatch.shade = Shade::DARK;
    swatch.offset = {0.1f, -1.085f, 0};
    swatch.steps = {0.3f, 2};
    nlohmann::ordered_json out = RecordWriter::Encode(swatch, Registry());
    EXPECT_EQ(out["type"], "Swatch");
    EXPECT_EQ(Keys(out["fields"]), (std::vector<std::string>{"name", "weight", "shade", "offset",
                                                             "steps", "limit", "shiny"}));
    // 0.55f widened to a double is about 0.55000001, so the expected 0.55 needs the shortest
    // number that still gives the same float. Whole floats keep their ".0", an enum is written by
    // name, and an unset optional becomes null.
    EXPECT_EQ(out["fields"].dump(),
              R"({"name":"Rose","weight":0.55,"shade":"DARK","offset":[0.1,-1.085,0.0],)"
              R"("steps":[0.3,2.0],"limit":null,"shiny":false})");
}

TEST(RecordWriterTest, OverAFileKeepsItsOrderAndAddsOnlyChangedFields) {
    Swatch swatch;
    swatch.name = "Rose";
    swatch.shiny = true;
    // Shade and name differ from the record and are overwritten in place, shade even though LIGHT
    // is its default. Weight already matches and stays. Offset, steps and limit are at their
    // defaults and absent here, so they stay out, while shiny is true and goes at the end.
    const std::string previous =
        R"({"type": "Swatch", "fields": {"shade": "DARK", "name": "Old", "weight": 1.0}})";
    nlohmann::ordered_json out =
        nlohmann::ordered_json::parse(RecordWriter::Text(swatch, previous, Registry()));
    // Defaults the file left out stay out; a field set away from its default is added.
    EXPECT_EQ(Keys(out["fields"]), (std::vector<std::string>{"shade", "name", "weight", "shiny"}));
    EXPECT_EQ(out["fields"]["shade"], "LIGHT");
    EXPECT_EQ(out["fields"]["name"], "Rose");
}

TEST(RecordWriterTest, WrittenTextLoadsBackAsTheSameRecord) {
    TempDir root;
    Swatch swatch;
    swatch.name = "Mint";
    swatch.weight = 2.25f;
    swatch.offset = {1, 2, 3};
    swatch.limit = 7;
    std::ofstream(root.Path() / "Mint.json") << RecordWriter::Text(swatch, "", Registry());
    ContentLoader loader(root.Path(), Registry(), {});
    auto back = loader.LoadRecord("Mint");
    ASSERT_TRUE(back);
    // Swatch has no equality operator, so the encodings are compared, which covers every
    // registered field.
    EXPECT_EQ(RecordWriter::Encode(*back, Registry()), RecordWriter::Encode(swatch, Registry()));
}

}  // namespace
}  // namespace vb
