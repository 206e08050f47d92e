/*
 * Drives an audio manager, built from an in-memory template, through playback by name and reads
 * the outcome from the sources it creates. Each test makes its manager with the fixture, calls it
 * by sound name, then inspects the sources by index, in template order. Time passes only when the
 * fixture steps its world. The configured volume, the volume on the source and the sound switch
 * are told apart throughout.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"
#include "services/AudioManager.h"
#include "services/ServiceTypes.h"
#include "support/log/PlatformLog.h"

namespace services_test {
namespace {

using services::AudioManager;

// An audio manager made from a template with a tune, a second "tune" that is never addressed, a
// looping and a disabled sound; headless, so sources keep time silently.
class AudioManagerTest : public testing::Test {
protected:
    // The comma expression registers the service types before the world is built, and so before a
    // template naming "AudioManager" is loaded. Members are initialised in declaration order,
    // which puts the log capture ahead of both.
    AudioManagerTest()
        : world((services::RegisterServiceTypes(), engine::WorldOptions{.headless = true})),
          resources(std::make_unique<reflect_test::FakeFileSource>(std::map<std::string, std::string>{
              {"Tone.json", R"({ "type": "AudioClip", "tone": { "duration": 0.5 } })"},
              {"AudioManager.json", R"({ "components": [ { "type": "AudioManager", "sounds": [
                  { "name": "tune", "clip": { "resource": "Tone" }, "volume": 0.6 },
                  { "name": "tune", "clip": { "resource": "Tone" }, "volume": 0.2 },
                  { "name": "loop", "clip": { "resource": "Tone" }, "volume": 0.5, "loop": true, "pitch": 1.5 },
                  { "name": "off", "clip": { "resource": "Tone" }, "disabled": true } ] } ] })"}})) {}

    AudioManager& Make() {
        AudioManager& audio = *engine::Instantiate(resources.Load<engine::Template>("AudioManager"))
                                   .GetComponent<AudioManager>();
        // The switch goes in before Init, because Init already gives the sources their volume:
        // with soundOn false they are at 0 as soon as this returns. The lambda reads the fixture's
        // field at each call, so a test may change it later.
        audio.SetSoundSwitch([this] { return soundOn; });
        audio.Init();
        return audio;
    }
    // Runs whole frames of 1/60 s and drops a remainder: 0.4 s is 24 steps, 0.3 s is 18.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60);
    }
    float SourceVolume(AudioManager& audio, std::size_t sound) { return audio.sounds[sound].source->volume; }

    support::PlatformLog::Capture log;
    engine::World world;
    engine::Resources resources;
    bool soundOn = true;
};

TEST_F(AudioManagerTest, InitBuildsOneSourcePerSoundFromItsSettings) {
    AudioManager& audio = Make();
    EXPECT_EQ(AudioManager::Instance(), &audio);
    ASSERT_TRUE(audio.sounds[2].source);
    EXPECT_TRUE(audio.sounds[2].source->loop);
    EXPECT_FLOAT_EQ(audio.sounds[2].source->pitch, 1.5f);
    EXPECT_FALSE(audio.sounds[2].source->playOnAwake);
    EXPECT_FLOAT_EQ(SourceVolume(audio, 0), 0.6f);
}

TEST_F(AudioManagerTest, PlayRestartsAndResetsTheConfiguredVolume) {
    AudioManager& audio = Make();
    audio.Play("tune");
    Seconds(0.4f);
    // SetVolume reaches the source only. GetVolume keeps reporting the configured 0.6, which is
    // the value the next Play puts back.
    audio.SetVolume("tune", 0.1f);
    EXPECT_FLOAT_EQ(SourceVolume(audio, 0), 0.1f);
    EXPECT_FLOAT_EQ(audio.GetVolume("tune"), 0.6f);
    audio.Play("tune");
    EXPECT_FLOAT_EQ(SourceVolume(audio, 0), 0.6f);
    // Restarted from the beginning: still playing 0.3 s later, past where the first play ended.
    Seconds(0.3f);
    EXPECT_TRUE(audio.IsPlaying("tune"));
    // Now 0.7 s after the restart, beyond the 0.5 s clip, and "tune" does not loop.
    Seconds(0.4f);
    EXPECT_FALSE(audio.IsPlaying("tune"));
}

TEST_F(AudioManagerTest, OnlyTheFirstSoundOfANameIsAddressed) {
    AudioManager& audio = Make();
    audio.Play("tune");
    // The sources are asked directly, since a query by name could not reach the second "tune".
    EXPECT_TRUE(audio.sounds[0].source->IsPlaying());
    EXPECT_FALSE(audio.sounds[1].source->IsPlaying());
}

TEST_F(AudioManagerTest, ADisabledSoundNeverStartsButTakesTheOtherCalls) {
    AudioManager& audio = Make();
    audio.Play("off");
    EXPECT_FALSE(audio.IsPlaying("off"));
    audio.SetPitch("off", 2);
    audio.SetVolume("off", 0.3f);
    EXPECT_FLOAT_EQ(audio.sounds[3].source->pitch, 2.0f);
    EXPECT_FLOAT_EQ(SourceVolume(audio, 3), 0.3f);
}

TEST_F(AudioManagerTest, AnUnknownNameIsAWarningAndNothingElse) {
    AudioManager& audio = Make();
    audio.Play("missing");
    EXPECT_FALSE(audio.IsPlaying("missing"));
    // The volume of an unknown name reads as 0, not as an error.
    EXPECT_EQ(audio.GetVolume("missing"), 0);
    EXPECT_TRUE(log.Contains(support::LogLevel::Warning, "Sound missing not found!"));
}

TEST_F(AudioManagerTest, StopAllStopsEverySound) {
    AudioManager& audio = Make();
    audio.Play("tune");
    audio.Play("loop");
    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying("tune"));
    EXPECT_FALSE(audio.IsPlaying("loop"));
}

TEST_F(AudioManagerTest, TheSoundSwitchSilencesAndToggleRestores) {
    soundOn = false;
    AudioManager& audio = Make();
    EXPECT_EQ(SourceVolume(audio, 0), 0);
    audio.Play("loop");
    EXPECT_EQ(SourceVolume(audio, 2), 0);
    // A silenced sound still runs at volume 0, so it becomes audible again below without a second
    // Play.
    EXPECT_TRUE(audio.IsPlaying("loop"));
    soundOn = true;
    audio.Toggle();
    EXPECT_FLOAT_EQ(SourceVolume(audio, 2), 0.5f);
    EXPECT_FLOAT_EQ(SourceVolume(audio, 0), 0.6f);
}

TEST_F(AudioManagerTest, ASecondManagerDestroysItsOwnObject) {
    AudioManager& first = Make();
    AudioManager& second = Make();
    EXPECT_EQ(AudioManager::Instance(), &first);
    EXPECT_TRUE(second.GetSceneObject().IsPendingDestroy());
    // The object is only marked for destruction and no frame has run since, so its sounds can
    // still be read; Init built their sources all the same.
    EXPECT_TRUE(second.sounds[0].source);
}

}  // namespace
}  // namespace services_test
