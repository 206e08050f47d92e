/*
 * Checks when an AudioSource counts as playing by stepping a world through an exact number of
 * frames and asking it just before and just after the clip should end. The fixture serves a
 * half-second clip and two player templates from memory, Source instantiates one of them into the
 * world, and Frames moves game time on. At 60 frames a second the clip lasts 30 frames, which is
 * where the 29 + 1 pairs come from. Later tests cover the sound-wide state of AudioListener and
 * the errors for bad template fields.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/reflect/Instantiate.h"

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60;

// A headless world: no device, so sources keep their state silently in game time.
class AudioSourceTest : public audio_test::AudioFixture {
protected:
    // The world member already exists when this body runs, and the base class has registered the
    // audio types, so the templates can be loaded and instantiated from the first line of a test.
    AudioSourceTest() {
        WithFiles({{"Half.json", R"({"type": "AudioClip", "tone": {"duration": 0.5}})"},
                   {"Player.json", R"({"components": [{"type": "AudioSource", "clip": {"resource": "Half"},
                                                       "playOnAwake": false}]})"},
                   {"Music.json", R"({"components": [{"type": "AudioSource", "clip": {"resource": "Half"},
                                                      "loop": true, "volume": 0.4}]})"}});
    }

    // Takes the template's resource name without ".json". Each call makes a new object, so two
    // calls with the same name give two independent sources.
    AudioSource& Source(const std::string& path) {
        return *Instantiate(Files().Load<Template>(path)).GetComponent<AudioSource>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(FRAME);
    }

    World world;
};

TEST_F(AudioSourceTest, AOneShotStopsAfterItsLength) {
    AudioSource& source = Source("Player");
    EXPECT_FALSE(source.IsPlaying()) << "play-on-awake was off";
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // 29 frames are about 0.483 s, just short of the clip's 0.5 s; the next frame completes it.
    Frames(29);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying()) << "0.5 s of game time have passed";
}

TEST_F(AudioSourceTest, ALoopingSourceStaysPlaying) {
    AudioSource& source = Source("Music");
    EXPECT_TRUE(source.IsPlaying()) << "play-on-awake";
    EXPECT_EQ(source.volume, 0.4f);
    // 600 frames are 10 s, twenty times the clip's length, so only looping can keep it playing.
    Frames(600);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
    AudioSource& source = Source("Player");
    source.Play();
    Frames(20);
    source.Play();
    // 40 frames have passed since the first Play, more than the clip's 30, so the source would
    // have ended by now had the second Play not reset its position.
    Frames(20);
    EXPECT_TRUE(source.IsPlaying()) << "20 frames since the second Play";
    Frames(10);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PitchSpeedsTheClipUp) {
    AudioSource& source = Source("Player");
    source.pitch = 2;
    source.Play();
    // At pitch 2 the clip takes 0.25 s, which is 15 frames.
    Frames(14);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipUntilUnPause) {
    AudioSource& source = Source("Player");
    source.Play();
    Frames(20);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Far more than the 10 frames the clip has left, so it would run out here if the pause did not
    // hold its position. After UnPause exactly those 10 remain.
    Frames(100);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Frames(9);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseAllHoldsEverySourceAndResumeAllLetsThemGoOn) {
    AudioSource& oneShot = Source("Player");
    AudioSource& music = Source("Music");
    oneShot.Play();
    Frames(20);
    AudioListener::PauseAll();
    // Pausing twice needs only one ResumeAll below: the pause is a state, not a count.
    AudioListener::PauseAll();
    EXPECT_TRUE(AudioListener::IsPausedAll());
    AudioSource& late = Source("Player");
    late.Play();
    Frames(100);
    // Unlike Pause on a single source, PauseAll leaves IsPlaying true.
    EXPECT_TRUE(oneShot.IsPlaying()) << "held, not stopped";
    EXPECT_TRUE(music.IsPlaying());
    AudioListener::ResumeAll();
    // oneShot had used 20 of its 30 frames before the pause, so it ends on the 10th after it. late
    // starts from zero at the resume: 10 + 19 = 29 frames still play, the 30th ends it.
    Frames(9);
    EXPECT_TRUE(oneShot.IsPlaying());
    Frames(1);
    EXPECT_FALSE(oneShot.IsPlaying()) << "its clock stood while all sound was paused";
    Frames(19);
    EXPECT_TRUE(late.IsPlaying()) << "a source played while paused starts when sound resumes";
    Frames(1);
    EXPECT_FALSE(late.IsPlaying());
}

TEST_F(AudioSourceTest, GameTimeDrivesTheSilentClock) {
    AudioSource& source = Source("Player");
    source.Play();
    world.GetTime().SetTimeScale(0);
    Frames(600);
    EXPECT_TRUE(source.IsPlaying()) << "a time scale of 0 freezes game time";
    world.GetTime().SetTimeScale(2);
    // At a time scale of 2 each frame adds 1/30 s, so 15 frames cover the clip and the 16th is one
    // to spare.
    Frames(16);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    AudioSource& source = Source("Music");
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    // Play-on-awake needs both an enabled component and an active object. Enabling the source on
    // the inactive object must stay silent, and activating the object then starts it.
    source.GetSceneObject().SetActive(false);
    source.SetEnabled(true);
    EXPECT_FALSE(source.IsPlaying()) << "its object is inactive";
    source.GetSceneObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ASourceAddedByCodeWaitsForItsClip) {
    AudioSource& source = world.CreateObject("Manager").AddComponent<AudioSource>();
    EXPECT_FALSE(source.IsPlaying()) << "play-on-awake without a clip plays nothing";
    // Waking without a clip is no error, since code may set the clip later; only the explicit Play
    // below logs one.
    EXPECT_EQ(Errors(), "");
    source.Play();
    EXPECT_NE(Errors().find("AudioSource on \"Manager\": no clip to play; set its \"clip\" field"),
              std::string::npos);
    source.clip = ResourceRef<AudioClip>("Half", Files().Load<AudioClip>("Half"));
    source.loop = true;
    source.Play();
    // One second is twice the clip's length, so this also shows that loop set from code takes
    // effect.
    Frames(60);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioListener, ANewWorldStartsWithFullVolumeAndSoundOn) {
    {
        World first;
        AudioListener::SetVolume(0.3f);
        AudioListener::PauseAll();
        EXPECT_EQ(AudioListener::Volume(), 0.3f);
    }
    // Volume and the pause are static, shared by whichever world is running, so without a reset
    // the next world would start paused at 0.3.
    World next;
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_FALSE(AudioListener::IsPausedAll());
    AudioListener::SetVolume(7);
    EXPECT_EQ(AudioListener::Volume(), 1) << "clamped to 0..1";
}

TEST_F(AudioSourceTest, BadTemplateValuesNameFileAndField) {
    struct Case {
        const char* fields;
        const char* logged;
    };
    const Case cases[] = {
        {R"("volume": 1.5)", "/components/0/volume: expected a number in 0..1, got 1.5"},
        {R"("pitch": 0)", "/components/0/pitch: expected a number in 0.05..4, got 0"},
        {R"("loop": "yes")", "/components/0/loop: expected a boolean, got a string"},
        {R"("clip": "Half")", "/components/0/clip: expected a resource reference"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Replaces the fixture's resources for each case, so "Bad" is read anew and not answered
        // from an earlier load.
        WithFiles(
            {{"Bad.json", std::string(R"({"components": [{"type": "AudioSource", )") + c.fields + "}]}"}});
        // Drops the previous case's errors, so that a match can only come from this load.
        log.Clear();
        EXPECT_FALSE(Files().Load<Template>("Bad"));
        EXPECT_NE(Errors().find(std::string("Bad.json: ") + c.logged), std::string::npos) << Errors();
    }
}

}  // namespace
}  // namespace engine
