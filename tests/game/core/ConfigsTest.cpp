/*
 * Pins down fixed values and small conversions that the rest of the game relies on: draw orders,
 * stored key names, path spelling and int flags. These checks call static functions and need no
 * engine. The singleton cases do need one, because the manager lives as a component in the scene,
 * and they follow it through creation, lookup, reset and destruction.
 */
#include "game/core/Configs.h"

#include "game/core/Singleton.h"
#include "game/core/Utils.h"
#include "support/EngineFixture.h"

namespace vb::test {

using SLOT = Configs::WEARABLE_SLOT;

TEST(ConfigsTest, WearableLayoutIncludingOutOfRange) {
    // Slots are kept as int so that 17 and -1, which lie outside the layout, fit in the table;
    // both get the fallback order 5.
    const std::vector<std::pair<int, int>> cases = {
        {static_cast<int>(SLOT::HAIR_TANGLE), 45},
        {static_cast<int>(SLOT::HAIR_BACK), 0},
        {static_cast<int>(SLOT::HAND_LOWER), 0},
        {static_cast<int>(SLOT::CHEEK), 34},
        {static_cast<int>(SLOT::HEAD_FACE), 50},
        {static_cast<int>(SLOT::LEG), 10},
        {17, 5},
        {-1, 5},
    };
    for (auto [slot, order] : cases)
        EXPECT_EQ(Configs::GetWearableLayout(static_cast<SLOT>(slot)), order) << slot;
}

TEST(ConfigsTest, BrowsDrawOverTheEyesAndUnderTheHair) {
    const int brows = Configs::GetWearableLayout(SLOT::EYE_BROW);
    EXPECT_GT(brows, Configs::GetWearableLayout(SLOT::EYES));
    for (SLOT hair : {SLOT::HAIR, SLOT::HAIR_TANGLE})
        EXPECT_LT(brows, Configs::GetWearableLayout(hair)) << static_cast<int>(hair);
}

TEST(ConfigsTest, StoredKeysAreSpelledAsOnTheDevice) {
    // Compared letter by letter, odd spelling included: a renamed key would no longer find the
    // values already saved under it.
    EXPECT_EQ(Configs::CURRENT_DOLL, "curenDoll");
    EXPECT_EQ(Configs::CURREN_BG, "currentBG");
    EXPECT_EQ(Configs::IsClearData, "isClearData");
    EXPECT_EQ(Configs::DEFAULT_SLOT.front(), SLOT::EYES);
    EXPECT_EQ(Configs::DEFAULT_SLOT.back(), SLOT::SHOE);
}

TEST(UtilsTest, FormatPathAndFlags) {
    // Just a leading lower-case letter changes; a digit, an underscore, a capital or empty text
    // comes back as it was.
    EXPECT_EQ(Utils::FormatPath(""), "");
    EXPECT_EQ(Utils::FormatPath("eye_brow"), "Eye_brow");
    EXPECT_EQ(Utils::FormatPath("body_upper"), "Body_upper");
    EXPECT_EQ(Utils::FormatPath("1abc"), "1abc");
    EXPECT_EQ(Utils::FormatPath("_x"), "_x");
    EXPECT_EQ(Utils::FormatPath("Eyes"), "Eyes");
    EXPECT_TRUE(Utils::IntToBool(1));
    // Unlike the C++ conversion, nonzero is not enough: 2 and -1 count as false.
    EXPECT_FALSE(Utils::IntToBool(2));
    EXPECT_FALSE(Utils::IntToBool(-1));
    EXPECT_EQ(Configs::ConvertBoolean(true), 1);
}

class SampleManager : public Singleton<SampleManager> {};

class SingletonTest : public EngineFixture {};

TEST_F(SingletonTest, CreatesANamedObjectOnceAndAnswersNothingAfterDestruction) {
    SampleManager* first = SampleManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "SampleManager");
    EXPECT_EQ(SampleManager::Instance(), first);
    EXPECT_TRUE(SampleManager::Exists());
    GameObject::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(SampleManager::Instance(), nullptr);
    // Asked twice, so that a call after destruction cannot quietly create an object for the next
    // call to return.
    EXPECT_EQ(SampleManager::Instance(), nullptr);
    EXPECT_EQ(engine->FindFirst<SampleManager>(), nullptr);
}

TEST_F(SingletonTest, FindsThePlacedManagerAndResetLooksAgain) {
    GameObject& placed = GameObject::Create("Managers");
    SampleManager& manager = placed.AddComponent<SampleManager>();
    EXPECT_EQ(SampleManager::Instance(), &manager);
    // Forgets the remembered pointer but leaves the component alone, so the next lookup finds the
    // same manager in the scene.
    SampleManager::Reset();
    EXPECT_FALSE(SampleManager::Exists());
    EXPECT_EQ(SampleManager::Instance(), &manager);
}

}  // namespace vb::test
