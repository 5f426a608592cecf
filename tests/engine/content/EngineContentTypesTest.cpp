/*
 * Checks that the engine's own component types can be filled from template files without the
 * game's types. Both tests follow one path: register the engine types in a fresh local registry,
 * write a JSON template to a temporary directory, load it, instantiate it, and read the values
 * back through the components' getters. Problems found by the loader are gathered in a vector that
 * must stay empty, so a field name the registry doesn't know fails the test even if no getter
 * looks at it.
 */
#include "engine/content/EngineContentTypes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Layers.h"
#include "engine/scene2d/MaskedQuadRenderer.h"
#include "engine/scene2d/Material.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

// Engine components in a template get their authored values through their own setters.
TEST_F(EngineFixture, EngineComponentsTakeTheirAuthoredFields) {
    // A local registry, not the global one, so types that other tests registered there can't hide
    // a missing engine registration.
    TypeRegistry registry;
    EngineContentTypes::Register(registry);
    TempDir dir;
    // An ofstream does not create directories, so the folder has to exist before the file is
    // written.
    std::filesystem::create_directories(dir.Path() / "Prefabs");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // loader opens the file. In the JSON, Plate's Button names Label, a sibling that comes later,
    // so its target can't be found while Plate is being read in order.
    std::ofstream(dir.Path() / "Prefabs/Probe.json") << R"({"name": "Probe", "components": [
        {"type": "Camera", "fields": {"orthographicSize": 7.5, "clearMode": "NOTHING", "depth": 2,
                                      "hiddenLayers": [3, 8]}},
        {"type": "SpriteRenderer", "fields": {"sortingLayer": "UI", "sortingOrder": 12,
                                              "color": [1, 0, 0, 0.5]}},
        {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.25}},
        {"type": "MaskedQuadRenderer", "fields": {"effect": "SHOW_WHERE_PAINTED",
                                                  "quadSize": [2, 3], "sortingOrder": 31}}],
      "children": [{"name": "Plate", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button", "fields": {"targetGraphic": {"object": "Label", "component": "Text"}}}]},
        {"name": "Label", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [10, -20], "sizeDelta": [300, 80]}},
        {"type": "Text", "fields": {"text": "YES", "fontSize": 64, "alignment": "UPPER_LEFT"}}]}]})";
    std::vector<std::string> problems;
    // The callback holds problems by reference, so the vector is declared first and outlives the
    // loader.
    ContentLoader loader(dir.Path(), registry,
                         [&](const std::string& p) { problems.push_back(p); });
    auto probe = loader.LoadTemplate("Prefabs/Probe");
    ASSERT_TRUE(probe);
    GameObject& root = *probe->Instantiate({0, 0, 0}, {0, 0, 0});
    // The message is evaluated only when the check fails, and then the vector has at least one
    // entry, so front() is valid.
    EXPECT_TRUE(problems.empty()) << problems.front();
    Camera* camera = root.GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.5f);
    EXPECT_EQ(camera->ClearMode(), CameraClear::NOTHING);
    // The file lists the layers to hide, while the camera keeps a mask of the layers it draws:
    // everything with 3 and 8 taken out.
    EXPECT_EQ(camera->CullingMask(), Layers::EVERYTHING & ~(Layers::Bit(3) | Layers::Bit(8)));
    auto* masked = root.GetComponent<MaskedQuadRenderer>();
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->GetMaterial()->Effect(), MaskEffect::SHOW_WHERE_PAINTED);
    EXPECT_EQ(masked->QuadSize(), (Vector2{2, 3}));
    EXPECT_EQ(masked->SortingOrder(), 31);
    SpriteRenderer* sprite = root.GetComponent<SpriteRenderer>();
    // The file gives the sorting layer by name and the renderer holds its index, so the name is
    // looked up again for the comparison.
    EXPECT_EQ(sprite->SortingLayer(), SortingLayers::IndexOf("UI"));
    EXPECT_EQ(sprite->SortingOrder(), 12);
    // The fourth number of the colour is alpha.
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.5f);
    EXPECT_TRUE(root.GetComponent<CircleCollider2D>()->IsTrigger());
    // Find's result is dereferenced at once, so a missing child would crash here and not fail an
    // expectation.
    GameObject& label = root.GetTransform().Find("Label")->GetGameObject();
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "YES");
    EXPECT_EQ(label.GetComponent<RectTransform>()->SizeDelta(), (Vector2{300, 80}));
    // A reference set through a setter arrives once the whole tree exists.
    GameObject& plate = root.GetTransform().Find("Plate")->GetGameObject();
    // Compares pointers, so the target has to be the Text of this very instance and not merely
    // some Text with equal contents.
    EXPECT_EQ(plate.GetComponent<Button>()->TargetGraphic(), label.GetComponent<Text>());
}

// The animations are the engine's own: a registry with nothing of the game's loads their clips.
TEST_F(EngineFixture, AnimationsTakeTheirClipsWithoutTheGamesTypes) {
    TypeRegistry registry;
    EngineContentTypes::Register(registry);
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Prefabs");
    // Clips are nested records inside a component's fields: a clip holds tracks and a track holds
    // keys. The rub clip has an empty track list, which has to be accepted without a problem being
    // reported.
    std::ofstream(dir.Path() / "Prefabs/Dancer.json") << R"({"name": "Dancer", "components": [
        {"type": "SkeletonAnimation", "fields": {"timeScale": 0.5,
          "startingAnimation": {"name": "idle", "loop": true},
          "animations": [{"name": "idle", "length": 1, "tracks": [{"path": "", "property":
            "SCALE_Y", "keys": [{"time": 0, "value": 1, "toNext": "SMOOTH"}]}]}]}},
        {"type": "Animator", "fields": {"defaultClip": "rub", "speed": 2,
          "clips": [{"name": "rub", "length": 0.5, "tracks": []}]}}]})";
    std::vector<std::string> problems;
    ContentLoader loader(dir.Path(), registry,
                         [&](const std::string& p) { problems.push_back(p); });
    auto dancer = loader.LoadTemplate("Prefabs/Dancer");
    ASSERT_TRUE(dancer);
    GameObject& root = *dancer->Instantiate({0, 0, 0}, {0, 0, 0});
    // An empty list here shows that the clip, track and key fields were all known to a registry
    // holding just the engine's types.
    EXPECT_TRUE(problems.empty()) << problems.front();
    auto* skeleton = root.GetComponent<SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->HasAnimation("idle"));
    // The single startingAnimation object in the file is read back through two getters, one for
    // its name and one for its loop flag.
    EXPECT_EQ(skeleton->StartingAnimation(), "idle");
    EXPECT_TRUE(skeleton->StartingLoop());
    EXPECT_FLOAT_EQ(skeleton->TimeScale(), 0.5f);
    auto* animator = root.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->DefaultClip(), "rub");
    EXPECT_FLOAT_EQ(animator->Speed(), 2);
}

}  // namespace vb::test
