/*
 * Writes small JSON files into a temporary content root, loads them as templates or scenes and
 * examines the objects built from them. A ContentLoader reads the files and hands each problem to
 * the fixture, which gathers them in a list; Instantiate then turns the loaded template into live
 * objects. The tests cover how values reach fields, how references find their objects, when
 * creation hooks run and how nested templates combine. They also hold the wording and number of
 * the problem lines for wrong content, which must still load with the faulty part left at its
 * default.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/content/ContentLoader.h"
#include "engine/core/Transform.h"
#include "engine/resources/ContentScenes.h"
#include "engine/resources/Resources.h"
#include "engine/storage/LogCapture.h"
#include "engine/storage/TempDir.h"
#include "support/EngineFixture.h"
#include "tests/engine/content/ContentTestTypes.h"

namespace vb::test {
namespace {

// A content root written by the test, and a loader reading it into the global registry.
class TemplateTest : public EngineFixture {
protected:
    // The types have to be registered before the first load, since the loader looks them up in the
    // global registry. The three files are targets for the record, template and text asset
    // references in the tests below.
    void SetUp() override {
        RegisterContentTestTypes();
        Write("Items/Hat.json", R"({"type": "ItemWearableSO", "fields": {"_name": "Hat"}})");
        Write("Prefabs/Small.json", R"({"name": "Small"})");
        Write("Notes/Hello.txt", "hello\n");
    }
    // Takes the path with its extension, unlike Load, and makes the folders on the way. The stream
    // is a temporary that closes at the end of its statement, so the text is on disk before a load
    // can follow.
    void Write(const std::string& path, const std::string& text) {
        auto file = dir.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A root with a Probe carrying `fields`, a child Head and a child Slots/Hair with a Probe.
    void WriteProbe(const std::string& path, const std::string& fields, bool active = true) {
        // `fields` is pasted between the braces as it stands, so it has to be the inside of a JSON
        // object, such as `"count": 7`. The name Root is the start of the places in problem lines,
        // as in "Root.Probe.count". Hair's own Probe gets no fields and keeps its defaults.
        Write(path, R"({"name": "Root", "active": )" + std::string(active ? "true" : "false") +
                        R"(, "components": [{"type": "Probe", "fields": {)" + fields +
                        R"(}}], "children": [{"name": "Head"}, {"name": "Slots", "children": [
                        {"name": "Hair", "components": [{"type": "Probe"}]}]}]})");
    }
    // The path is relative to the root and goes without ".json".
    std::shared_ptr<const Template> Load(const std::string& path) {
        return loader.LoadTemplate(path);
    }
    // Follows a path of names down from `root`. Each step must exist, because the result of Find
    // is dereferenced at once; an empty path gives `root` itself.
    static GameObject& Child(GameObject& root, const std::string& path) {
        GameObject* at = &root;
        size_t start = 0;
        while (start < path.size()) {
            // After the last slash find returns npos, which min brings down to the path's length.
            // For "Slots/Hair" the first round cuts 0 to 5, "Slots", the second cuts 6 to 10,
            // "Hair", and a start of 11 ends the loop.
            size_t end = std::min(path.find('/', start), path.size());
            at = &at->GetTransform().Find(path.substr(start, end - start))->GetGameObject();
            start = end + 1;
        }
        return *at;
    }

    // Members are built in the order they are declared, so the folder has to come before the
    // loader, whose initialiser asks for its path.
    TempDir dir;
    std::vector<std::string> problems;
    // The callback holds `this` and adds to the list above. Nothing empties that list by itself,
    // so lines from several loads in one test pile up.
    ContentLoader loader{dir.Path(), TypeRegistry::Global(),
                         [this](const std::string& line) { problems.push_back(line); }};
};

// A piece of JSON for the root's Probe and what it must turn into. The check is also given the
// root, so that references can be compared with the very objects of that instance.
struct FieldCase {
    const char* name;
    const char* fields;
    std::function<void(const Probe&, GameObject& root)> check;
};

TEST_F(TemplateTest, EveryFieldKindRoundTrips) {
    const FieldCase cases[] = {
        {"bool", R"("flag": true)", [](const Probe& p, GameObject&) { EXPECT_TRUE(p.flag); }},
        {"int", R"("count": -7)", [](const Probe& p, GameObject&) { EXPECT_EQ(p.count, -7); }},
        {"float", R"("speed": 2.5)", [](const Probe& p, GameObject&) { EXPECT_EQ(p.speed, 2.5f); }},
        {"string", R"("label": "hi")",
         [](const Probe& p, GameObject&) { EXPECT_EQ(p.label, "hi"); }},
        {"enum name", R"("phase": "DRESS_UP")",
         [](const Probe& p, GameObject&) { EXPECT_EQ(p.phase, Configs::STEP_CATALOG::DRESS_UP); }},
        {"enum number", R"("phase": 5)",
         [](const Probe& p, GameObject&) { EXPECT_EQ(p.phase, Configs::STEP_CATALOG::UTILITIES); }},
        {"vector2", R"("v2": [1, 2])",
         [](const Probe& p, GameObject&) { EXPECT_EQ(p.v2, Vector2(1, 2)); }},
        {"vector3 object", R"("v3": {"x": 1, "y": 2, "z": 3})",
         [](const Probe& p, GameObject&) { EXPECT_EQ(p.v3, Vector3(1, 2, 3)); }},
        {"colour", R"("tint": [0.5, 0.25, 1])",
         [](const Probe& p, GameObject&) { EXPECT_EQ(p.tint, Color(0.5f, 0.25f, 1, 1)); }},
        {"sprite without loader keeps its path", R"("icon": "Sprites/Star")",
         [](const Probe& p, GameObject&) {
             // The path is kept although the reference itself tests false, so an asset that could
             // not be loaded can still be named.
             EXPECT_EQ(p.icon.path, "Sprites/Star");
             EXPECT_FALSE(p.icon);
         }},
        {"asset of a registered kind", R"("text": "Notes/Hello")",
         [](const Probe& p, GameObject&) {
             ASSERT_TRUE(p.text);
             EXPECT_EQ(p.text.Get()->text, "hello");
         }},
        {"record", R"("item": "Items/Hat")",
         [](const Probe& p, GameObject&) {
             ASSERT_TRUE(p.item);
             EXPECT_EQ(p.item->Name(), "Hat");
         }},
        {"template", R"("prefab": "Prefabs/Small")",
         [](const Probe& p, GameObject&) {
             ASSERT_TRUE(p.prefab);
             EXPECT_EQ(p.prefab->AssetName(), "Small");
         }},
        {"object", R"("target": "Slots/Hair")",
         [](const Probe& p, GameObject& root) {
             // Compares addresses, not names: the reference has to lead to the Hair of this
             // instance.
             EXPECT_EQ(p.target.Get(), &Child(root, "Slots/Hair"));
         }},
        {"object root", R"("target": ".")",
         [](const Probe& p, GameObject& root) { EXPECT_EQ(p.target.Get(), &root); }},
        {"component", R"("other": {"object": "Slots/Hair", "component": "Probe"})",
         [](const Probe& p, GameObject& root) {
             // Both Root and Hair carry a Probe, so this also shows that the named object is
             // searched and not the one holding the reference.
             EXPECT_EQ(p.other.Get(), Child(root, "Slots/Hair").GetComponent<Probe>());
         }},
        {"list of int", R"("numbers": [1, 2, 3])",
         [](const Probe& p, GameObject&) {
             EXPECT_EQ(p.numbers, (std::vector<int>{1, 2, 3}));
         }},
        {"list of objects", R"("slots": ["Head", "Slots"])",
         [](const Probe& p, GameObject& root) {
             ASSERT_EQ(p.slots.size(), 2u);
             EXPECT_EQ(p.slots[0].Get(), &Child(root, "Head"));
             EXPECT_EQ(p.slots[1].Get(), &Child(root, "Slots"));
         }},
        {"array, shorter", R"("triple": [1, 2])",
         [](const Probe& p, GameObject&) {
             // A list shorter than the array is accepted, and the third element keeps the 0 it was
             // initialised with. The longer list is an error, tried in the next test.
             EXPECT_EQ(p.triple, (std::array<float, 3>{1, 2, 0}));
         }},
        {"list of enums", R"("kinds": ["HAIR", 6])",
         [](const Probe& p, GameObject&) {
             // Names and numbers may be mixed within one list: 6 is read as the value of
             // BODY_LOWER.
             EXPECT_EQ(p.kinds,
                       (std::vector<Configs::WEARABLE_SLOT>{Configs::WEARABLE_SLOT::HAIR,
                                                            Configs::WEARABLE_SLOT::BODY_LOWER}));
         }},
        {"list of lists", R"("grid": [[1], [2, 3]])",
         [](const Probe& p, GameObject&) {
             EXPECT_EQ(p.grid, (std::vector<std::vector<int>>{{1}, {2, 3}}));
         }},
    };
    int index = 0;
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a path of its own, Case0, Case1 and so on, so no case can be answered
        // with what was loaded for an earlier one.
        std::string path = "Cases/Case" + std::to_string(index++);
        WriteProbe(path + ".json", c.fields);
        auto tmpl = Load(path);
        ASSERT_TRUE(tmpl);
        // The message is only evaluated when the check fails, and then the list is not empty, so
        // front() has a line to give.
        EXPECT_TRUE(problems.empty()) << problems.front();
        GameObject* root = tmpl->Instantiate();
        ASSERT_TRUE(root);
        c.check(*root->GetComponent<Probe>(), *root);
    }
}

// A faulty piece of JSON and a part of the problem line it must cause.
struct BadCase {
    const char* fields;
    const char* what;
};

// A wrong value must not cost the whole template: each case still loads, reports one line and can
// be instantiated.
TEST_F(TemplateTest, WrongValuesAreOneLineEachAndKeepTheDefault) {
    const BadCase cases[] = {
        {R"("count": "x")", "Root.Probe.count: expected a whole number"},
        {R"("v3": [1])", "Root.Probe.v3: expected [x, y, z]"},
        {R"("phase": "NOPE")", "\"NOPE\" is not a member of STEP_CATALOG"},
        {R"("phase": 9)", "9 is not a value of STEP_CATALOG"},
        {R"("triple": [1, 2, 3, 4])", "at most 3 fit"},
        {R"("item": "../x")", "\"..\" is not allowed"},
        {R"("item": "Prefabs/Small")", "\"Prefabs/Small\" is a template, not a record"},
        {R"("prefab": "Items/Hat")", "\"Items/Hat\" is a record, not a template"},
        {R"("nope": 1)", "Root.Probe.nope: unknown field of Probe"},
        {R"("other": {"object": "Head", "component": "Nope"})", "unknown component type"},
    };
    int index = 0;
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.fields);
        // Without this the count of one below would include the lines of the earlier cases.
        problems.clear();
        std::string path = "Bad/Case" + std::to_string(index++);
        WriteProbe(path + ".json", c.fields);
        auto tmpl = Load(path);
        ASSERT_TRUE(tmpl);
        ASSERT_EQ(problems.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the line begins with the file's path, such as "Bad/Case0.json:".
        EXPECT_EQ(problems[0].rfind(path + ".json:", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.what), std::string::npos) << problems[0];
        // The same four fields are looked at in each case, whichever was wrong, so a bad value
        // spilling into one of them would show as well.
        const Probe& probe = *tmpl->Instantiate()->GetComponent<Probe>();
        EXPECT_EQ(probe.count, 0);
        EXPECT_EQ(probe.phase, Configs::STEP_CATALOG::SKIN_CARE);
        EXPECT_FALSE(probe.item);
        EXPECT_FALSE(probe.prefab);
    }
}

TEST_F(TemplateTest, AssetPathsListWhatTheTemplateAndItsNestedOnesNameEachOnce) {
    Write("Inner.json", R"({"name": "Inner", "components": [{"type": "Probe", "fields":
        {"icon": "Sprites/C", "text": "Notes/Hello"}}]})");
    // Sprites/B is named by two objects and Inner is nested twice, so a plain walk would meet B
    // and C two times each.
    Write("Outer.json", R"({"name": "Outer", "components": [{"type": "Probe", "fields":
        {"icon": "Sprites/B"}}], "children": [
        {"name": "Child", "components": [{"type": "Probe", "fields": {"icon": "Sprites/A"}}]},
        {"template": "Inner"}, {"template": "Inner", "name": "Again"},
        {"name": "Same", "components": [{"type": "Probe", "fields": {"icon": "Sprites/B"}}]}]})");
    auto outer = Load("Outer");
    ASSERT_TRUE(outer);
    std::vector<std::string> sprites = outer->AssetPaths("sprite");
    ASSERT_EQ(sprites.size(), 3u);
    // Only the place of C is fixed, because it comes from the nested file. The order of A and B is
    // left open, which is why the list is sorted before it is compared as a whole.
    EXPECT_EQ(sprites.back(), "Sprites/C") << "the file's own first, then the nested ones'";
    std::sort(sprites.begin(), sprites.end());
    EXPECT_EQ(sprites, (std::vector<std::string>{"Sprites/A", "Sprites/B", "Sprites/C"}));
    EXPECT_EQ(outer->AssetPaths("test-text"), std::vector<std::string>{"Notes/Hello"});
    // A kind that the template names nothing of gives an empty list.
    EXPECT_TRUE(outer->AssetPaths("audio").empty());
}

TEST_F(TemplateTest, InstantiatePlacesTheRootInTheWorldOrUnderAParent) {
    Write("P.json", R"({"name": "P", "tag": "Tools", "layer": 3, "transform": {
        "position": [5, 5, 0], "rotation": [0, 0, 10], "scale": [2, 2, 2]}})");
    auto tmpl = Load("P");
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});

    // The position and rotation given here are in world space and replace those of the file. The
    // parent stands at x 10, yet the object must end at x 1 and not 11, and turned by 90 degrees
    // and not the authored 10. The scale has no argument and stays the file's 2.
    GameObject* placed = tmpl->Instantiate({1, 2, 0}, {0, 0, 90}, &parent.GetTransform());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Parent(), &parent);
    EXPECT_NEAR(placed->GetTransform().Position().x, 1, 1e-4);
    EXPECT_NEAR(placed->GetTransform().Position().y, 2, 1e-4);
    EXPECT_NEAR(placed->GetTransform().EulerAngles().z, 90, 1e-3);
    EXPECT_EQ(placed->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(placed->Tag(), "Tools");
    EXPECT_EQ(placed->Layer(), 3);
    EXPECT_TRUE(placed->ActiveInHierarchy());

    // With only a parent given, the authored position counts as local to it: 5 under a parent at
    // 10 makes 15 in the world.
    GameObject* authored = tmpl->Instantiate(&parent.GetTransform());
    EXPECT_EQ(authored->GetTransform().LocalPosition(), Vector3(5, 5, 0));
    EXPECT_NEAR(authored->GetTransform().Position().x, 15, 1e-4);
    EXPECT_EQ(authored->GetScene(), &engine->Scenes().ActiveScene());
}

TEST_F(TemplateTest, CreationHooksSeeEveryFieldAndReferenceSet) {
    WriteProbe("H.json", R"("count": 7, "target": "Head")");
    auto tmpl = Load("H");
    GameObject* root = tmpl->Instantiate();
    const Probe& probe = *root->GetComponent<Probe>();
    // The hook's copy is compared, not the field as it is now, since a count filled in after the
    // hook would look the same by this time.
    EXPECT_EQ(probe.countAtCreate, 7);
    EXPECT_EQ(probe.targetAtCreate, &Child(*root, "Head"));
}

TEST_F(TemplateTest, AnInactiveRootRunsNoHookUntilActivated) {
    WriteProbe("Off.json", R"("count": 1)", false);
    auto tmpl = Load("Off");
    // The counter carries over from earlier tests in the process, so only its growth means
    // something.
    int before = Probe::created;
    GameObject* root = tmpl->Instantiate();
    EXPECT_FALSE(root->ActiveSelf());
    // Hair is active itself, but its probe must wait too, because its root is not.
    EXPECT_EQ(Probe::created, before);
    root->SetActive(true);
    EXPECT_EQ(Probe::created, before + 2);  // the root's probe and Hair's
}

TEST_F(TemplateTest, EachInstanceRefersToItsOwnObjects) {
    WriteProbe("Two.json", R"("target": "Head", "other": "Slots/Hair")");
    auto tmpl = Load("Two");
    GameObject* a = tmpl->Instantiate();
    GameObject* b = tmpl->Instantiate();
    // Both instances come from one template. If references were resolved once for the template,
    // the two would lead to the same Head.
    EXPECT_EQ(a->GetComponent<Probe>()->target.Get(), &Child(*a, "Head"));
    EXPECT_EQ(b->GetComponent<Probe>()->target.Get(), &Child(*b, "Head"));
    EXPECT_EQ(b->GetComponent<Probe>()->other.Get(), Child(*b, "Slots/Hair").GetComponent<Probe>());
}

TEST_F(TemplateTest, ADanglingReferenceIsReportedAtLoadAndStaysEmpty) {
    WriteProbe("D.json", R"("target": "Nose", "other": "Head")");
    auto tmpl = Load("D");
    // Fields come in name order.
    ASSERT_EQ(problems.size(), 2u);
    // "other" is reported before "target" although the file has them the other way round.
    EXPECT_EQ(problems[0], "D.json:Root.Probe.other: dangling reference: \"Head\" has no Probe");
    EXPECT_EQ(problems[1],
              "D.json:Root.Probe.target: dangling reference: no object \"Nose\" in "
              "the template");
    // Starts capturing after the load, so the two lines counted below are those of Instantiate,
    // which reports to the log and not to the loader's callback.
    LogCapture log;
    GameObject* root = tmpl->Instantiate();
    EXPECT_FALSE(root->GetComponent<Probe>()->target);
    EXPECT_FALSE(root->GetComponent<Probe>()->other);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "D.json:Root.Probe.other: no Probe on \"Head\"");
    EXPECT_EQ(log.Lines()[1], "D.json:Root.Probe.target: no object \"Nose\"");
}

TEST_F(TemplateTest, NestedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
    // "Eye" is looked up from Inner's own root, so it must still be found when Inner sits deeper
    // inside another template.
    Write("Inner.json", R"({"name": "Inner", "active": false, "components": [{"type": "Probe",
        "fields": {"target": "Eye", "count": 3}}], "children": [{"name": "Eye"}]})");
    // The overrides rename the nested root, switch it on and move it. Outer's own reference
    // therefore has to use the new name, "Doll/Eye".
    Write("Outer.json", R"({"name": "Outer", "components": [{"type": "Probe",
        "fields": {"target": "Doll/Eye"}}], "children": [{"template": "Inner", "name": "Doll",
        "active": true, "transform": {"position": [3, 0, 0]}}]})");
    auto tmpl = Load("Outer");
    EXPECT_TRUE(problems.empty()) << problems.front();
    GameObject* outer = tmpl->Instantiate();
    GameObject& doll = Child(*outer, "Doll");
    GameObject& eye = Child(doll, "Eye");
    EXPECT_TRUE(doll.ActiveInHierarchy());
    EXPECT_EQ(doll.GetTransform().LocalPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(doll.GetComponent<Probe>()->target.Get(), &eye);
    // The overrides say nothing about components, so the count of 3 from Inner's file holds, and
    // it is in place when the hook runs.
    EXPECT_EQ(doll.GetComponent<Probe>()->countAtCreate, 3);
    // The two references are written differently, from two files, and must meet in the same
    // object.
    EXPECT_EQ(outer->GetComponent<Probe>()->target.Get(), &eye);
}

TEST_F(TemplateTest, NestingCyclesAreCutNotFollowed) {
    Write("A.json", R"({"name": "A", "children": [{"template": "B"}]})");
    Write("B.json", R"({"name": "B", "children": [{"template": "A"}]})");
    auto tmpl = Load("A");
    ASSERT_TRUE(tmpl);
    // The circle is reported once for the whole load, not once for each file that takes part in
    // it.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("nested templates form a cycle"), std::string::npos);
    GameObject* a = tmpl->Instantiate();
    // Only the step back to A is cut. B itself is still built under A, so the rest of the content
    // can be used.
    EXPECT_EQ(Child(*a, "B").Name(), "B");
}

TEST_F(TemplateTest, ScenesAreBuiltFromTheirContentFile) {
    Write("Scenes/Main.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "fields": {"target": "B/Child"}}]},
        {"name": "B", "children": [{"name": "Child"}]}]})");
    // The root is shared by the whole process, so it is set to the temporary folder for this test
    // and put back at the end.
    Resources::SetRoot(dir.Path());
    engine->Scenes().SetLoader(ContentScenes::Loader());
    ASSERT_TRUE(engine->Scenes().LoadScene("Main"));
    Scene& scene = engine->Scenes().ActiveScene();
    ASSERT_EQ(scene.RootCount(), 2);
    GameObject& a = *scene.Roots()[0];
    GameObject& b = *scene.Roots()[1];
    // A comes first in the file and refers to an object under B. Its hook must already see that
    // object, so all the scene's objects have to exist and be linked before the first hook runs.
    EXPECT_EQ(a.GetComponent<Probe>()->targetAtCreate, &Child(b, "Child"));
    LogCapture log;
    // A scene without a file makes the load return false and puts the reason in the log.
    EXPECT_FALSE(engine->Scenes().LoadScene("Nowhere"));
    EXPECT_NE(log.Lines().front().find("\"Scenes/Nowhere\": no such resource"), std::string::npos);
    Resources::SetRoot(Resources::DefaultRoot());
}

}  // namespace
}  // namespace vb::test
