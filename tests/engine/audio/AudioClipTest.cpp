/*
 * Builds audio clips from JSON descriptions and measures the samples that come out. ClipOf turns a
 * description into a loaded clip; Peak and CrossingFrequency then read loudness and pitch from its
 * samples, so the tests judge the sound and not the generator's inner steps. Generated clips are
 * mono at 44100 samples a second, which is why sample offsets in the tests translate directly into
 * seconds. The last test loads broken descriptions through the file system instead, where the
 * result is no clip and a log line.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/SignalMeasures.h"

namespace engine {
namespace {

using audio_test::AudioFixture;
using audio_test::CrossingFrequency;
using audio_test::Peak;

class AudioClipTest : public AudioFixture {};

// -3 dBFS of full scale, the loudest a generated clip may be.
const int PEAK_AT_MINUS_3 = static_cast<int>(std::lround(std::pow(10.0, -3 / 20.0) * 32767));

TEST_F(AudioClipTest, EveryGeneratorStartsAndEndsAtZeroAndPeaksAtItsLevel) {
    struct Case {
        const char* description;
        double seconds;
        int peak;
    };
    // The expected peak at -3 dBFS is 0.708 * 32767, rounded to 23197, and at -12 it is 8231. For
    // the notes, tempo 120 makes a beat 0.5 s; a pitch without "beats" lasts one, so 1 + 0.5 + 1.5
    // = 3 beats come to 1.5 s.
    const Case cases[] = {
        {R"("tone": {"frequency": 440, "duration": 0.5})", 0.5, PEAK_AT_MINUS_3},
        {R"("tone": {"frequency": 220, "duration": 0.25, "waveform": "triangle"}, "peak": -12)", 0.25,
         static_cast<int>(std::lround(std::pow(10.0, -12 / 20.0) * 32767))},
        {R"("sweep": {"from": 120, "to": 40, "duration": 0.3, "envelope": {"attack": 0.002, "decay": 0.25}})",
         0.3, PEAK_AT_MINUS_3},
        {R"("noise": {"duration": 0.4, "from": 400, "to": 4000, "envelope": {"attack": 0.1}})", 0.4,
         PEAK_AT_MINUS_3},
        {R"("notes": {"tempo": 120, "notes": [{"pitch": "C5"}, {"pitch": "rest", "beats": 0.5}, {"pitch": "G5", "beats": 1.5}]})",
         1.5, PEAK_AT_MINUS_3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const auto clip = ClipOf(std::string(R"({"type": "AudioClip", )") + c.description + "}");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->SampleRate(), AudioClip::GENERATED_RATE);
        EXPECT_EQ(clip->Channels(), 1);
        // The length is a whole number of samples, so it may differ from the asked duration by up
        // to one sample.
        EXPECT_NEAR(clip->Length(), c.seconds, 1.0 / AudioClip::GENERATED_RATE);
        const auto samples = clip->Samples();
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        EXPECT_EQ(Peak(samples), c.peak);
        EXPECT_EQ(clip->Name(), "Clip.json");
    }
}

TEST_F(AudioClipTest, TonesAndSweepsHaveTheirPitch) {
    const auto tone = ClipOf(R"({"type": "AudioClip", "tone": {"frequency": 440, "duration": 1}})");
    EXPECT_NEAR(CrossingFrequency(tone->Samples(), 1, 44100), 440, 1);
    const auto sweep = ClipOf(R"({"type": "AudioClip", "sweep": {"from": 200, "to": 800, "duration": 1}})");
    const auto samples = sweep->Samples();
    // The sweep multiplies its frequency evenly, f(t) = 200 * 4^t, and a window of 4410 samples
    // (0.1 s) is compared with the pitch at its middle. For the first window that is t = 0.05,
    // about 214 Hz, and for the last t = 0.95, about 746 Hz.
    EXPECT_NEAR(CrossingFrequency(samples.first(4410), 1, 44100), 200 * std::pow(4.0, 0.05), 15);
    EXPECT_NEAR(CrossingFrequency(samples.last(4410), 1, 44100), 800 / std::pow(4.0, 0.05), 30);
    // Halfway through, an even change in pitch gives 200 * 2 = 400 Hz, while an even change in
    // hertz would give 500.
    EXPECT_NEAR(CrossingFrequency(samples.subspan(22050 - 2205, 4410), 1, 44100), 400, 15) << "even in pitch";
}

// Tempo 60 makes each beat one second, so each of the three entries fills exactly 44100 samples
// and can be cut out by offset.
TEST_F(AudioClipTest, NotesFollowTheTempoAndEachEndsOnSilence) {
    const auto clip = ClipOf(R"({"type": "AudioClip", "notes": {"tempo": 60, "waveform": "sine",
        "envelope": {"attack": 0.01, "decay": 0}, "notes": [{"pitch": "A4"}, {"pitch": "rest"}, {"pitch": "A5", "velocity": 0.5}]}})");
    const auto samples = clip->Samples();
    ASSERT_EQ(samples.size(), 3u * 44100);
    EXPECT_NEAR(CrossingFrequency(samples.first(44100), 1, 44100), 440, 1);
    EXPECT_EQ(Peak(samples.subspan(44100, 44100)), 0) << "a rest is silent";
    EXPECT_NEAR(CrossingFrequency(samples.last(44100), 1, 44100), 880, 1);
    EXPECT_EQ(samples[44099], 0) << "a note ends on silence, so the next starts without a click";
    // The louder first note sets the level of the whole clip at 23197, so a velocity of 0.5 leaves
    // the last one near 11598. Scaling each note to full level by itself would lose that
    // difference.
    EXPECT_NEAR(Peak(samples.last(44100)), PEAK_AT_MINUS_3 / 2, 2) << "velocity scales a note";
}

TEST_F(AudioClipTest, NoiseIsTheSameForTheSameSeed) {
    const auto make = [this](int seed) {
        const auto clip = ClipOf(R"({"type": "AudioClip", "noise": {"duration": 0.1, "seed": )" +
                                 std::to_string(seed) + "}}");
        // The samples are copied into a vector because the clip is local to this lambda, and what
        // Samples returns is a view that must not be used once the clip is gone.
        return std::vector<std::int16_t>(clip->Samples().begin(), clip->Samples().end());
    };
    EXPECT_EQ(make(3), make(3));
    EXPECT_NE(make(3), make(4));
}

TEST_F(AudioClipTest, NoteNames) {
    // Pitches are counted in semitones from A4 = 440 Hz, each a factor of 2^(1/12). C4 lies nine
    // below, 440 * 2^(-9/12) = 261.63, and C#5 four above, 554.37. A rest is a valid name with
    // frequency 0, which differs from the empty result for a name that can't be read.
    const std::pair<const char*, double> valid[] = {{"A4", 440},       {"A5", 880},       {"C4", 261.6256},
                                                    {"C#5", 554.3653}, {"Bb3", 233.0819}, {"C-1", 8.1758},
                                                    {"rest", 0}};
    for (const auto& [name, frequency] : valid) EXPECT_NEAR(*NoteFrequency(name), frequency, 1e-3) << name;
    // Names are matched exactly: letter case counts, the octave is required, trailing spaces are
    // refused, and octaves 10 and -2 are out of range.
    for (const char* name : {"", "A", "H4", "c4", "C10", "C-2", "C#", "Cx4", "A4 ", "Rest"})
        EXPECT_FALSE(NoteFrequency(name)) << name;
}

// Broken descriptions: the clip does not load, one line names the file, the place and the problem.
TEST_F(AudioClipTest, BrokenDescriptionsNameFilePlaceAndProblem) {
    struct Case {
        const char* body;
        const char* logged;
    };
    // A problem with the description as a whole is reported at "(root)", others at the path of the
    // value. The last notes case passes every single field check and fails on the sum: at tempo 20
    // a beat lasts 3 s, so 41 beats make 123 s, over the limit of 120.
    const Case cases[] = {
        {R"("type": "AudioClip")",
         "(root): expected exactly one of \"tone\", \"sweep\", \"noise\", \"notes\" or \"wav\", got none"},
        {R"("type": "AudioClip", "tone": {}, "noise": {})",
         "(root): expected exactly one of \"tone\", \"sweep\", \"noise\", \"notes\" or \"wav\", got "
         "\"tone\", \"noise\""},
        {R"("type": "Clip", "tone": {})", "/type: expected \"AudioClip\", got \"Clip\""},
        {R"("type": "AudioClip", "tone": {}, "peak": -1)",
         "/peak: expected a number in -60..-3 (dBFS), got -1"},
        {R"("type": "AudioClip", "tone": {}, "gain": 2)",
         "/gain: unknown field; expected one of: peak, fade"},
        {R"("type": "AudioClip", "tone": {"waveform": "square"})",
         "/tone/waveform: expected one of sine, triangle"},
        {R"("type": "AudioClip", "tone": {"frequency": 10})",
         "/tone/frequency: expected a number in 20..20000 (Hz), got 10"},
        {R"("type": "AudioClip", "sweep": {"duration": 0})", "/sweep/duration: expected a number in 0..120"},
        {R"("type": "AudioClip", "noise": {"q": 0})", "/noise/q: expected a number > 0, got 0"},
        {R"("type": "AudioClip", "noise": {"envelope": {"decay": -1}})",
         "/noise/envelope/decay: expected a number >= 0"},
        {R"("type": "AudioClip", "tone": 440)",
         "/tone: expected an object describing the sound, got a number"},
        {R"("type": "AudioClip", "notes": {"tempo": 500, "notes": [{"pitch": "C4"}]})",
         "/notes/tempo: expected a number in 20..400"},
        {R"("type": "AudioClip", "notes": {"notes": [{"pitch": "C4"}, {"pitch": "X9"}]})",
         "/notes/notes/1/pitch: expected a note name with its octave"},
        {R"("type": "AudioClip", "notes": {"notes": []})", "/notes: expected at least one note"},
        {R"("type": "AudioClip", "notes": {"tempo": 20, "notes": [{"pitch": "C4", "beats": 41}]})",
         "/notes: expected notes lasting at most 120 seconds, got 123.0"},
        {R"("type": "AudioClip", "wav": "Sounds/Boom", "peak": -6)", "/peak: unknown field beside \"wav\""},
        {R"("type": "AudioClip", "wav": 3)", "/wav: expected the resource path of a .wav file, got a number"},
        {R"("type": "AudioClip", "wav": "Sounds/Missing")",
         "/wav: expected a readable WAV file Sounds/Missing.wav"},
        {R"("type": "AudioClip", "wav": "Sounds/Broken")",
         "/wav: Sounds/Broken.wav: at byte 0: expected the \"RIFF\" tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The body gets its outer braces here. Broken.wav is installed for every case and begins
        // with RIFX, one letter off the expected RIFF tag, while Missing.wav is deliberately not
        // among the files.
        WithFiles({{"Clip.json", std::string("{") + c.body + "}"}, {"Sounds/Broken.wav", "RIFX...."}});
        log.Clear();
        EXPECT_FALSE(Files().Load<AudioClip>("Clip"));
        EXPECT_NE(Errors().find(std::string("Clip.json: ") + c.logged), std::string::npos) << Errors();
    }
}

}  // namespace
}  // namespace engine
