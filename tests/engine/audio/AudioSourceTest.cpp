/*
 * Plays short generated sine tones through AudioSource and checks them from two sides: what the
 * source reports and how many mixer channels sound the clip. Time passes only through Frames, so a
 * sound's end is tested on the engine clock, without waiting in real time. The tests cover the
 * source's own clip, overlapping one-shots, and what stops them: a new clip, disabling,
 * destroying. Bad files and a missing sound device must lead to silence and a log line.
 */
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SineWav.h"
#include "engine/core/Time.h"
#include "engine/storage/LogCapture.h"
#include "engine/storage/TempDir.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vb::test {

// Steps of a quarter second are exact in binary, so "ends at t + 0.5" is checked to the frame.
constexpr float QUARTER = 0.25f;

class AudioSourceTest : public EngineFixture {
protected:
    // Writes the tone into the test's own folder and loads it back, so a clip takes the same way
    // in as a real sound file.
    std::shared_ptr<AudioClip> Sine(const std::string& name, double seconds, int rate = 44100,
                                    int channels = 2) {
        auto path = folder.Path() / name;
        WriteSineWav(path, seconds, rate, channels);
        return AudioClip::Load(path.string());
    }
    // Mixer channels sounding this clip right now (each test's clip is its own sound).
    static int ChannelsSounding(const AudioClip& clip) {
        return AudioSystem::Instance().ChannelsSounding(clip);
    }

    TempDir folder;
    // Created after the base class is set up, so the engine is there. The game object owns the
    // component and the fixture only refers to it.
    AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
};

struct LengthCase {
    const char* name;
    double seconds;
    int rate;
    int channels;
};

class ClipLength : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(ClipLength, ComesFromTheDecodedSoundWhateverItsFormat) {
    auto clip = Sine("tone.wav", GetParam().seconds, GetParam().rate, GetParam().channels);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(AudioSystem::Instance().MixerOpen());
    EXPECT_NE(clip->Chunk(), nullptr);
    // 2 ms, about 88 frames at 44100 Hz, leave room for rounding when the sound is converted to
    // another rate.
    EXPECT_NEAR(clip->Length(), GetParam().seconds, 2e-3);
}

#ifdef __GLIBC__
// The mixer's conversion buffer is several times the converted sound; the clip keeps the sound.
TEST_P(ClipLength, HoldsOnlyTheBytesItPlays) {
    auto clip = Sine("tone.wav", GetParam().seconds, GetParam().rate, GetParam().channels);
    ASSERT_TRUE(clip);
    ASSERT_NE(clip->Chunk(), nullptr);
    const Mix_Chunk& chunk = *clip->Chunk();
    constexpr size_t PAGE = 4096;  // a large block is mapped whole pages at a time
    // This call gives the real size of the heap block, which may be more than was asked for. It
    // belongs to glibc, hence the condition around the test.
    EXPECT_LE(malloc_usable_size(chunk.abuf), chunk.alen + PAGE);
}
#endif

INSTANTIATE_TEST_SUITE_P(Formats, ClipLength,
                         ::testing::Values(LengthCase{"HalfSecondStereo44k", 0.5, 44100, 2},
                                           LengthCase{"QuarterSecondMono22k", 0.25, 22050, 1},
                                           LengthCase{"OneSecondMono8k", 1.0, 8000, 1},
                                           LengthCase{"TwoSecondsStereo48k", 2.0, 48000, 2}),
                         CaseNamed());

TEST_F(AudioSourceTest, NonLoopingClipStopsAtItsLengthOnTheEngineClock) {
    auto clip = Sine("half.wav", 0.5);
    ASSERT_TRUE(clip);
    // 0.5 s at 44100 Hz is exactly 22050 frames, so nothing is rounded and the end falls right on
    // a frame.
    ASSERT_DOUBLE_EQ(clip->Length(), 0.5);
    Frames(3, QUARTER);  // start at t = 0.75, not at zero
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(ChannelsSounding(*clip), 1);
    Frames(1, QUARTER);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.PlaybackTime(), 0.25);
    Frames(1, QUARTER);  // t + 0.5
    EXPECT_FALSE(source.IsPlaying());
    // The time goes back to 0 at the end; it does not stay at 0.5.
    EXPECT_DOUBLE_EQ(source.PlaybackTime(), 0);
}

TEST_F(AudioSourceTest, GameTimeScaleDoesNotStretchSound) {
    auto clip = Sine("half.wav", 0.5);
    // At scale 0 game time stands still, yet two frames of 0.25 s must still bring the sound to
    // its end.
    Time::SetTimeScale(0);
    source.SetClip(clip);
    source.Play();
    Frames(2, QUARTER);
    EXPECT_FALSE(source.IsPlaying());
    // The scale is not part of the fixture, so it is put back here for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    auto clip = Sine("loop.wav", 0.5);
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    Frames(41, QUARTER);  // 10.25 s: twenty loops and a bit
    EXPECT_TRUE(source.IsPlaying());
    // 10.25 s less twenty rounds of 0.5 s leaves 0.25 s, so the time counts within the current
    // round.
    EXPECT_DOUBLE_EQ(source.PlaybackTime(), 0.25);
    EXPECT_EQ(ChannelsSounding(*clip), 1);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(ChannelsSounding(*clip), 0);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginningOnTheSameVoice) {
    auto clip = Sine("half.wav", 0.5);
    source.SetClip(clip);
    source.Play();
    Frames(1, QUARTER);
    // The restart at 0.25 s moves the end from 0.5 s to 0.75 s, which is the third frame.
    source.Play();
    EXPECT_EQ(ChannelsSounding(*clip), 1);  // replaced, not doubled
    Frames(1, QUARTER);
    EXPECT_TRUE(source.IsPlaying());  // would have ended without the restart
    Frames(1, QUARTER);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndEndOnTheirOwn) {
    auto shot = Sine("shot.wav", 0.5);
    source.PlayOneShot(shot, 0.5f);
    source.PlayOneShot(shot);
    EXPECT_EQ(source.OneShotsPlaying(), 2);
    EXPECT_EQ(ChannelsSounding(*shot), 2);
    Frames(1, QUARTER);
    source.PlayOneShot(shot);
    EXPECT_EQ(source.OneShotsPlaying(), 3);
    EXPECT_FALSE(source.IsPlaying());  // one-shots are not the source's own clip
    Frames(1, QUARTER);
    // The first two shots end together at 0.5 s. The third began at 0.25 s and lasts until 0.75 s.
    EXPECT_EQ(source.OneShotsPlaying(), 1);
    Frames(1, QUARTER);
    EXPECT_EQ(source.OneShotsPlaying(), 0);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    auto first = Sine("first.wav", 0.5);
    auto second = Sine("second.wav", 1.0);
    source.SetClip(first);
    source.SetLoop(true);
    source.Play();
    // Setting a clip stops the old sound but does not start the new one; that takes another Play.
    source.SetClip(second);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(ChannelsSounding(*first), 0);
    source.Play();
    EXPECT_EQ(ChannelsSounding(*second), 1);
}

TEST_F(AudioSourceTest, MuteSilencesButTheClockRunsOn) {
    auto clip = Sine("half.wav", 0.5);
    source.SetClip(clip);
    source.SetMute(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Two quarters reach the clip's full length, so a muted sound ends when a heard one would.
    Frames(2, QUARTER);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsEverythingItPlays) {
    auto clip = Sine("loop.wav", 0.5);
    auto shot = Sine("shot.wav", 0.5);
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(shot);
    // Disabling must end both kinds of sound, the looping clip and the one-shot.
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.OneShotsPlaying(), 0);
    EXPECT_EQ(ChannelsSounding(*clip) + ChannelsSounding(*shot), 0);
    source.SetEnabled(true);
    EXPECT_FALSE(source.IsPlaying());  // enabling again does not resume

    source.Play();
    EXPECT_EQ(ChannelsSounding(*clip), 1);
    // The source goes with its object, so after this only the clip, which the test still holds,
    // may be asked.
    GameObject::DestroyImmediate(source.GetGameObject());
    EXPECT_EQ(ChannelsSounding(*clip), 0);
}

TEST_F(AudioSourceTest, PlayOnEnableStartsWhenTheObjectComesActive) {
    auto clip = Sine("half.wav", 0.5);
    GameObject& object = GameObject::Create("music");
    // Made inactive before the component is added, so the clip and the flag are both set by the
    // time it is first enabled.
    object.SetActive(false);
    auto& music = object.AddComponent<AudioSource>();
    music.SetClip(clip);
    music.SetPlayOnEnable(true);
    EXPECT_FALSE(music.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, InactiveSourcePlaysNothingAndSaysSo) {
    auto clip = Sine("half.wav", 0.5);
    source.SetClip(clip);
    source.GetGameObject().SetActive(false);
    // Capturing starts after the object is switched off, so the two lines counted below come from
    // Play and PlayOneShot, one each.
    LogCapture log;
    source.Play();
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.OneShotsPlaying(), 0);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(ChannelsSounding(*clip), 0);
}

TEST_F(AudioSourceTest, MissingOrBrokenFileLogsOneLineAndPlaysNothing) {
    std::string missing = (folder.Path() / "nowhere.wav").string();
    std::string broken = (folder.Path() / "broken.ogg").string();
    std::ofstream(broken) << "this is not a sound";
    for (const std::string& path : {missing, broken}) {
        // A new capture for each path, so the count starts at zero again.
        LogCapture log;
        auto clip = AudioClip::Load(path);
        EXPECT_EQ(clip, nullptr);
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_EQ(log.Lines()[0].rfind(path + ": ", 0), 0u) << log.Lines()[0];
        // The clip is null here. Setting and playing it must be harmless and add no second line to
        // the one from Load.
        source.SetClip(clip);
        source.Play();
        source.PlayOneShot(clip);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.OneShotsPlaying(), 0);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(AudioSourceTest, ManySimultaneousVoicesGetChannels) {
    auto shot = Sine("shot.wav", 0.5);
    // Eight more than the voices at the start: SDL_mixer refuses a sound when no channel is free,
    // so more channels must be allocated along the way.
    for (int i = 0; i < AudioSystem::INITIAL_VOICES + 8; ++i) source.PlayOneShot(shot);
    EXPECT_EQ(source.OneShotsPlaying(), AudioSystem::INITIAL_VOICES + 8);
    EXPECT_EQ(ChannelsSounding(*shot), AudioSystem::INITIAL_VOICES + 8);
}

// In a fresh process: a device that cannot open leaves the game silent but on time.
TEST(AudioSystemDeathTest, UnopenableDeviceLogsOnceAndKeepsTheTiming) {
    // This style starts the test program anew for the child, so no mixer opened by an earlier test
    // is carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The driver name is set before the engine exists and only in the child, so the parent's
    // environment stays as it was.
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            // In a scope of its own: std::exit skips the destructors, and the folder must go.
            bool silentButOnTime = [] {
                TempDir folder;
                WriteSineWav(folder.Path() / "half.wav", 0.5);
                Engine engine;
                auto clip = AudioClip::Load((folder.Path() / "half.wav").string());
                auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
                source.SetClip(clip);
                source.Play();
                bool early = source.IsPlaying();
                engine.Frame(0.25f);
                engine.Frame(0.25f);
                bool late = source.IsPlaying();
                // The clip has to load even without a device, because its length decides when
                // playing ends: still on at 0 s, over after two frames of 0.25 s.
                return clip && early && !late;
            }();
            std::exit(silentButOnTime ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "the sound device could not open");
}

}  // namespace vb::test
