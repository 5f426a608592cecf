/*
 * Checks the sound service with real clips, frame by frame: which music track plays, how long
 * effects and the step loop last, and how the player's music and sound switches hold them back.
 * The fixture writes short tones and a template into a temporary folder, and Make builds the
 * service from it, at which point music may already start. A test that needs silence from the
 * beginning therefore sets the music switch before Make.
 */
#include "game/services/SFXManager.h"

#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SineWav.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/TempDir.h"
#include "game/content/GameContentTypes.h"
#include "game/core/UserData.h"
#include "support/EngineFixture.h"

namespace vb::test {

using Sound = Configs::SOUND_INDEX;

// The sound service from a template over short tones: effects of 0.25 s, a step loop, and
// music tracks of 0.5 s (track 0) and 0.75 s (track 1). Quarter-second frames are exact.
class SFXManagerTest : public EngineFixture {
protected:
    SFXManagerTest() {
        AppPaths::SetDataDir(data.Path().string());
        EXPECT_TRUE(Prefs::Open(data.Path()));
        EngineContentTypes::Register(TypeRegistry::Global());
        GameContentTypes::Register();
        AssetLoaders::Register("audio", {".wav"}, [](const std::filesystem::path& file) {
            return AssetLoaders::Result{AudioClip::Load(file.string()), {}};
        });
        std::filesystem::create_directories(content.Path() / "Sounds");
        WriteSineWav(content.Path() / "Sounds/Tick.wav", 0.25);
        WriteSineWav(content.Path() / "Sounds/Music_0.wav", 0.5);
        WriteSineWav(content.Path() / "Sounds/Music_1.wav", 0.75);
        // The temporary stream closes at the end of this statement, so the whole template is on
        // disk before it is loaded. The clip names leave out .wav.
        std::ofstream(content.Path() / "SFX.json") << R"({"name": "SFXManager", "components": [
            {"type": "SFXManager", "fields": {
              "_listSound": ["Sounds/Tick", "Sounds/Tick", "Sounds/Tick", "Sounds/Tick"],
              "_listBGMusic": ["Sounds/Music_0", "Sounds/Music_1"]}}]})";
        Resources::SetRoot(content.Path());
    }
    // Takes back the loader, the resource root and the preferences. The temporary folders are
    // members and go after this body, so Prefs closes while its folder still exists.
    ~SFXManagerTest() override {
        AssetLoaders::Unregister("audio");
        Resources::SetRoot(Resources::DefaultRoot());
        Prefs::Close();
    }
    SFXManager& Make() {
        auto tmpl = Resources::Load<Template>("SFX");
        EXPECT_TRUE(tmpl);
        return *tmpl->Instantiate()->GetComponent<SFXManager>();
    }
    // The playing track by file name without folder and extension, so Sounds/Music_0.wav reads as
    // Music_0; a dash means that nothing plays.
    static std::string Track(const SFXManager& sound) {
        const auto& clip = sound.BgMusic()->Clip();
        if (!sound.BgMusic()->IsPlaying() || !clip) return "-";
        return std::filesystem::path(clip->Path()).stem().string();
    }
    static UserData& Settings() { return *UserData::Instance(); }

    TempDir data;
    TempDir content;
    LogCapture logs;
};

TEST_F(SFXManagerTest, MusicStartsAtCreationAndTheTracksTakeTurns) {
    SFXManager& sound = Make();
    EXPECT_EQ(Track(sound), "Music_0");
    EXPECT_FLOAT_EQ(sound.BgMusic()->Volume(), 0.3f);
    EXPECT_FALSE(sound.BgMusic()->Loop());
    // Track 0 lasts 0.5 s, track 1 0.75 s; the next one starts in the frame that sees the
    // end (t = 0.5, 1.25, 1.75, 2.5), before anything else looks.
    const char* expected[] = {"Music_0", "Music_1", "Music_1", "Music_1", "Music_0",
                              "Music_0", "Music_1", "Music_1", "Music_1", "Music_0"};
    std::vector<std::string> seen;
    // Ten frames make 2.5 s, two rounds of both tracks at 0.5 + 0.75 = 1.25 s, so the return to
    // track 0 is seen twice.
    for (size_t i = 0; i < std::size(expected); ++i) {
        Frames(1, 0.25f);
        seen.push_back(Track(sound));
    }
    EXPECT_EQ(seen, std::vector<std::string>(std::begin(expected), std::end(expected)));
}

TEST_F(SFXManagerTest, TheMusicSwitchGatesTheMusic) {
    Settings().SetIsMusic(false);
    SFXManager& sound = Make();
    EXPECT_EQ(Track(sound), "-");
    Frames(4, 0.25f);
    EXPECT_EQ(Track(sound), "-");  // no loop waits for a track
    Settings().SetIsMusic(true);
    sound.PlayMusic(0);
    EXPECT_EQ(Track(sound), "Music_0");
    EXPECT_FLOAT_EQ(sound.BgMusic()->Volume(), 0.3f);
    Settings().SetIsMusic(false);
    // No frame has passed since track 0 started, so its silence below comes from the switch and
    // not from the track running out.
    sound.PlayMusic(0);
    EXPECT_EQ(Track(sound), "-");
}

TEST_F(SFXManagerTest, TheSoundSwitchGatesEffectsAndTheStepChannel) {
    SFXManager& sound = Make();
    sound.PlaySound(Sound::BUTTON);
    sound.PlaySound(Sound::BUTTON);
    EXPECT_EQ(sound.SoundFX()->OneShotsPlaying(), 2);  // both heard
    sound.PlayStepAudio(Sound::WASH_FACE);
    EXPECT_TRUE(sound.IsPlaying());
    Frames(4, 0.25f);
    EXPECT_TRUE(sound.IsPlaying());  // the step channel loops until stopped
    sound.StopStepAudio();
    EXPECT_FALSE(sound.IsPlaying());

    Settings().SetIsSound(false);
    Frames(2, 0.25f);
    sound.PlaySound(Sound::BUTTON);
    sound.PlayStepAudio(Sound::WASH_FACE);
    // The two effects began 1.5 s ago and last 0.25 s, so they cannot blur the count of zero.
    EXPECT_EQ(sound.SoundFX()->OneShotsPlaying(), 0);
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(SFXManagerTest, AMissingClipLogsAndPlaysNothing) {
    SFXManager& sound = Make();
    logs.Clear();
    sound.PlaySound(Sound::NUMBER_RUN);  // the template lists four effects only
    EXPECT_EQ(sound.SoundFX()->OneShotsPlaying(), 0);
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_NE(logs.Lines()[0].find("_listSound[15]"), std::string::npos);
    // Past the two listed tracks: the request adds the second log line, and the track that Make
    // started is silent afterwards.
    sound.PlayMusic(5);
    EXPECT_EQ(Track(sound), "-");
    EXPECT_EQ(logs.Lines().size(), 2u);
}

}  // namespace vb::test
