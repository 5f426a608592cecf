/*
 * Opens the settings popup and checks that each switch agrees with its stored setting in both
 * directions. Opening must copy the stored values to the switches, and a tap must change one
 * value, its look and the saved preference together. A switch is judged by its background picture
 * and its two icons, compared as one value against the expected on or off look. The last test
 * covers the buzz given by the vibration switch.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/UserData.h"
#include "game/ui/popups/SettingPopup.h"
#include "tests/game/ui/ShellFixture.h"

namespace vb::test {

class SettingsTest : public ShellFixture {
protected:
    // The settings popup must have been shown once before this is called, as there is no instance
    // to search until then.
    GameObject& Row(const std::string& row, const std::string& part) const {
        Transform& panel = *ui->GetSettingPopup()->GetTransform().Find("Panel");
        return panel.Find(row)->Find(part)->GetGameObject();
    }
    // The switch's background and which of its two icons shows.
    struct Look {
        // The x of the sprite's source rectangle serves as the picture's identity, compared with
        // SpriteId.
        int sprite;
        bool iconOff, iconOn;
        bool operator==(const Look&) const = default;
    };
    Look LookOf(const std::string& row) const {
        return {Row(row, "Switch").GetComponent<Image>()->GetSprite().source.x,
                Row(row, "IconOff").ActiveSelf(), Row(row, "IconOn").ActiveSelf()};
    }
    void Toggle(const std::string& row) { Row(row, "Switch").GetComponent<Button>()->Press(); }
    // Exactly one icon shows at a time: IconOn here, IconOff in the look below.
    Look On() const { return {SpriteId("Sprites/UI/SwitchOn"), false, true}; }
    Look Off() const { return {SpriteId("Sprites/UI/SwitchOff"), true, false}; }

    UserData& data = *UserData::Instance();
    UIManager* ui = &MakeUi();
};

TEST_F(SettingsTest, OpeningShowsEachStoredSetting) {
    // Only music is changed, so the other two rows show the values a fresh start has, which are
    // on.
    data.SetIsMusic(false);
    ui->ShowSettingPopup();
    EXPECT_EQ(LookOf("Music"), Off());
    EXPECT_EQ(LookOf("Sound"), On());
    EXPECT_EQ(LookOf("Vibrate"), On());
    // Refreshed on every opening.
    Seconds(0.35f);
    ui->GetSettingPopup()->OnClickClose();
    Seconds(0.35f);
    // Both values change while the popup is closed, so the reused instance must read them again on
    // opening.
    data.SetIsMusic(true);
    data.SetIsVibrate(false);
    ui->ShowSettingPopup();
    EXPECT_EQ(LookOf("Music"), On());
    EXPECT_EQ(LookOf("Vibrate"), Off());
}

TEST_F(SettingsTest, EachSwitchFlipsItsOwnSettingOnly) {
    ui->ShowSettingPopup();
    struct Case {
        const char* row;
        bool music, sound, vibrate;
    };
    // The cases build on each other, starting with all three on: music, sound and vibrate go off
    // in turn, then the second tap on music turns it back on while the others stay off. Their
    // order matters.
    for (Case c : {Case{"Music", false, true, true}, Case{"Sound", false, false, true},
                   Case{"Vibrate", false, false, false}, Case{"Music", true, false, false}}) {
        Toggle(c.row);
        EXPECT_EQ(data.IsMusic(), c.music) << c.row;
        EXPECT_EQ(data.IsSound(), c.sound) << c.row;
        EXPECT_EQ(data.IsVibrate(), c.vibrate) << c.row;
        // Picks the expected value of the row just tapped, then turns it into the look to compare
        // with.
        EXPECT_EQ(LookOf(c.row), (c.row == std::string("Music")   ? c.music
                                  : c.row == std::string("Sound") ? c.sound
                                                                  : c.vibrate)
                                     ? On()
                                     : Off())
            << c.row;
    }
    // Stored, not only shown: a new run reads the same.
    EXPECT_EQ(Prefs::GetInt("isMusic", -1), 1);
    // The fallback of -1 differs from both stored values, so a missing key cannot pass for a
    // switch that is off.
    EXPECT_EQ(Prefs::GetInt("isSound", -1), 0);
    EXPECT_EQ(Prefs::GetInt("isVibrate", -1), 0);
}

TEST_F(SettingsTest, TheVibrationSwitchBuzzesOnlyWhenTurnedOn) {
    ui->ShowSettingPopup();
    // Vibration starts on, so the first tap turns it off and must stay silent; the second turns it
    // on and gives a single buzz.
    Toggle("Vibrate");
    EXPECT_TRUE(device->vibrations.empty());
    Toggle("Vibrate");
    EXPECT_EQ(device->vibrations, std::vector<int>{100});
}

}  // namespace vb::test
