/*
 * Runs the player's saved data against real files and preferences in a temporary folder, checking
 * both what a run writes and what the next run reads back. The fixture points AppPaths and Prefs
 * at that folder before a test first asks for UserData::Instance(), since that first call already
 * creates the play file. Tests then change data through the instance or plant a file by hand, and
 * Restart() begins another run.
 */
#include "game/core/UserData.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Prefs.h"
#include "game/core/Configs.h"
#include "support/EngineFixture.h"
#include "support/ToldMessages.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

class UserDataTest : public EngineFixture {
protected:
    UserDataTest() {
        AppPaths::SetDataDir(dir.Path().string());
        EXPECT_TRUE(Prefs::Open(dir.Path()));
        Log::SetSink([this](std::string_view line) { logs.emplace_back(line); });
    }
    // The sink holds `this` and appends to `logs`, so it is cleared before the members go; a line
    // logged later in the teardown would otherwise reach a dead vector.
    ~UserDataTest() override {
        Log::SetSink({});
        Prefs::Close();
    }
    std::string PlayFile() const { return ReadFile(dir.Path() / "UserData/PlayData.json"); }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WritePlayFile(const std::string& text) {
        std::filesystem::create_directories(dir.Path() / "UserData");
        std::ofstream(dir.Path() / "UserData/PlayData.json") << text;
    }
    // A second run: a new engine over the same data folder.
    UserData& Restart() {
        // The old engine is gone before the new one is built; a plain assignment would build the
        // second while the first still lived. Use the returned reference afterwards, not an
        // earlier one.
        engine.reset();
        engine = std::make_unique<Engine>();
        return *UserData::Instance();
    }

    TempDir dir;
    std::vector<std::string> logs;
    ToldMessages told;
};

TEST_F(UserDataTest, FirstStartAfterInstall) {
    UserData& data = *UserData::Instance();
    EXPECT_EQ(PlayFile(), R"({"Data":[]})");
    // The fallback -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt(Configs::IsClearData, -1), 0);
    EXPECT_EQ(UserData::CurrentStep(), 0);
    EXPECT_EQ(UserData::LatestStep(), 0);
    EXPECT_EQ(UserData::CurrentBg(), 0);
    EXPECT_TRUE(data.IsMusic() && data.IsSound() && data.IsVibrate());
    EXPECT_FALSE(data.IsRated());
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "CaptureImage"));
}

TEST_F(UserDataTest, LaterStartResumesAtTheFurthestStepAndKeepsChoices) {
    UserData* first = UserData::Instance();
    first->SavePlayData({2, 1}, 0);
    UserData::SetLatestStep(5);
    // The current step is left behind the latest: 3 is stored last, yet the next run starts at 5.
    UserData::SetCurrentStep(3);
    UserData& again = Restart();
    EXPECT_EQ(UserData::CurrentStep(), 5);
    EXPECT_EQ(UserData::LatestStep(), 5);
    EXPECT_EQ(again.ListPlayData(), (std::vector<SelectItemData>{{2, 1}}));
}

TEST_F(UserDataTest, SaveAppendsReplacesAndPadsGapsInTheExactFormat) {
    UserData& data = *UserData::Instance();
    data.SavePlayData({2, 0}, 0);
    data.SavePlayData({0, 1}, 1);
    EXPECT_EQ(
        PlayFile(),
        R"({"Data":[{"SelectIndex":2,"SelectVariable":0},{"SelectIndex":0,"SelectVariable":1}]})");
    // Slot 0 exists, so it is overwritten and the list stays at two entries; index 4 then grows it
    // to five, with {-1, 0} in the gap.
    data.SavePlayData({3, 2}, 0);
    data.SavePlayData({1, 0}, 4);  // slots 2 and 3 skipped
    EXPECT_EQ(data.ListPlayData(),
              (std::vector<SelectItemData>{{3, 2}, {0, 1}, {-1, 0}, {-1, 0}, {1, 0}}));
    std::vector<SelectItemData> reread;
    ASSERT_TRUE(UserData::Parse(PlayFile(), reread));
    EXPECT_EQ(reread, data.ListPlayData());
}

TEST_F(UserDataTest, MalformedPlayFilesAreKeptAsideAndTheGameStartsEmpty) {
    const char* const texts[] = {"{\"Data\":[{\"SelectIndex\":2", "not json", "{\"Other\":[]}",
                                 "{\"Data\":[{\"SelectIndex\":\"x\",\"SelectVariable\":0}]}"};
    UserData::Instance();  // the fresh-install start
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(texts[i]);
        WritePlayFile(texts[i]);
        UserData& data = Restart();
        EXPECT_TRUE(data.ListPlayData().empty());
        EXPECT_EQ(PlayFile(), R"({"Data":[]})");
        // All four passes share one folder, so each kept copy needs a fresh name: .bad, .bad-2,
        // .bad-3, .bad-4.
        std::string kept = i == 0 ? ".bad" : ".bad-" + std::to_string(i + 1);
        EXPECT_EQ(ReadFile(dir.Path() / ("UserData/PlayData.json" + kept)), texts[i]);
    }
}

TEST_F(UserDataTest, AnEmptyPlayFileIsRecreated) {
    UserData::Instance();
    WritePlayFile("");
    UserData& data = Restart();
    EXPECT_TRUE(data.ListPlayData().empty());
    EXPECT_EQ(PlayFile(), R"({"Data":[]})");
}

TEST_F(UserDataTest, ResetKeepsDollCountersAndSettings) {
    UserData& data = *UserData::Instance();
    UserData::SetCurrentDoll(3);
    UserData::SetDollUnlocked(4);
    UserData::SetTotalScreenShot(7);
    UserData::SetLatestStep(9);
    data.SetIsMusic(false);
    data.SavePlayData({1, 1}, 0);
    // Clears the choices and takes the latest step from 9 to 0; the other values set above must
    // come through unchanged.
    data.ResetPlayData();
    EXPECT_EQ(PlayFile(), R"({"Data":[]})");
    EXPECT_EQ(UserData::CurrentDoll(), 3);
    EXPECT_EQ(UserData::DollUnlocked(), 4);
    EXPECT_EQ(UserData::TotalScreenShot(), 7);
    EXPECT_EQ(UserData::LatestStep(), 0);
    EXPECT_FALSE(data.IsMusic());
}

TEST_F(UserDataTest, FlagsAndPerNameKeys) {
    UserData& data = *UserData::Instance();
    EXPECT_TRUE(UserData::CheckFirstTimeCall("completed_skincare_doll_1"));
    UserData::SetFirstTimeCall("completed_skincare_doll_1", false);
    EXPECT_FALSE(UserData::CheckFirstTimeCall("completed_skincare_doll_1"));
    EXPECT_FALSE(UserData::CheckUnlock("Hair_03"));
    UserData::SetUnlock("Hair_03");
    EXPECT_TRUE(UserData::CheckUnlock("Hair_03"));
    // Sound is not on for just any non-zero value: 2 reads as off.
    Prefs::SetInt(Configs::IS_SOUND, 2);
    EXPECT_FALSE(data.IsSound());
}

TEST_F(UserDataTest, AnUncreatableFolderLogsAndTheWriteShowsTheToast) {
    // A plain file takes the folder's name, so creating the folder fails; it has to be there
    // before the first Instance() call.
    std::ofstream(dir.Path() / "UserData") << "a file where the folder should be";
    UserData::Instance();
    EXPECT_NE(std::find(logs.begin(), logs.end(), "You have no memory when create UserData folder"),
              logs.end());
    // The reset and the first read both fail to write: one toast, not two on top of each other.
    EXPECT_EQ(told.All(), (std::vector<std::string>{"Insufficient Storage Available"}));
}

}  // namespace vb::test
