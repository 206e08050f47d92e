#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SignalMeasures.h"
#include "engine/core/World.h"
#include "engine/reflect/FolderFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"
#include "services/AudioManager.h"
#include "services/ServiceTypes.h"

namespace services_test {
namespace {

using audio_test::LargestStep;
using audio_test::Peak;
using audio_test::RmsFrequency;

int Level(double dbfs) {
    return static_cast<int>(std::lround(std::pow(10.0, dbfs / 20) * 32767));
}

// The shipped audio manager and the clips it names, as the game loads them.
class ShippedSounds : public testing::Test {
protected:
    ShippedSounds()
        : world((services::RegisterServiceTypes(), engine::WorldOptions{.headless = true})),
          resources(
              std::make_unique<engine::FolderFileSource>(std::string(DW_SOURCE_DIR) + "/assets/Resources")) {
        const auto manager = resources.Load<engine::Template>("AudioManager");
        if (manager) audio = engine::Instantiate(manager).GetComponent<services::AudioManager>();
    }

    engine::World world;
    engine::Resources resources;
    services::AudioManager* audio = nullptr;
};

// Soft and clean: every clip peaks at -3 dBFS or below and is still clearly audible, starts and
// ends exactly at zero with a fade, never jumps (no clicks) and stays round (no square-wave
// harshness: the root-mean-square frequency of a tone stays near its notes, a whoosh's below 4 kHz).
// The looping ones end in silence, so the wrap from their end to their start is seamless.
TEST_F(ShippedSounds, EveryClipIsSoftCleanAndLoopsWithoutASeam) {
    ASSERT_TRUE(audio);
    std::set<std::string> names;
    for (const services::Sound& sound : audio->sounds) {
        SCOPED_TRACE(sound.name);
        names.insert(sound.name);
        const engine::AudioClip* clip = sound.clip.Get();
        ASSERT_TRUE(clip) << sound.clip.Path();
        const auto samples = clip->Samples();
        ASSERT_GT(samples.size(), 441u);
        const int peak = Peak(samples);
        EXPECT_LE(peak, Level(-3));
        EXPECT_GE(peak, Level(-14));
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        const auto twoMs = static_cast<std::size_t>(clip->SampleRate() / 500);
        EXPECT_LE(Peak(samples.first(twoMs)), peak / 2) << "fades in";
        EXPECT_LE(Peak(samples.last(twoMs)), peak / 2) << "fades out";
        EXPECT_LE(LargestStep(samples), peak * 35 / 100);
        const bool noise = sound.name == "hook";
        EXPECT_LE(RmsFrequency(samples, clip->SampleRate()), noise ? 4000 : 1500);
        if (sound.loop) {
            EXPECT_LE(Peak(samples.last(static_cast<std::size_t>(clip->SampleRate() / 100))), peak / 50)
                << "ends in silence";
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{"menuBg", "gameBg", "die", "victory", "hook", "hit", "build"}));
}

// The music: calm note sequences on the pentatonic scale at 90 to 110 beats per minute, in whole
// bars of four beats, so that the loop keeps the beat where it wraps.
TEST_F(ShippedSounds, TheLoopsAreCalmPentatonicTunesInWholeBars) {
    ASSERT_TRUE(audio);
    const std::set<char> pentatonic{'C', 'D', 'E', 'G', 'A'};
    int loops = 0;
    for (const services::Sound& sound : audio->sounds) {
        if (!sound.loop) continue;
        SCOPED_TRACE(sound.name);
        ++loops;
        const auto text = resources.LoadText(sound.clip.Path());
        ASSERT_TRUE(text);
        const nlohmann::json tune = nlohmann::json::parse(*text).at("notes");
        const double tempo = tune.at("tempo");
        EXPECT_GE(tempo, 90);
        EXPECT_LE(tempo, 110);
        double beats = 0;
        for (const auto& note : tune.at("notes")) {
            beats += note.value("beats", 1.0);
            const std::string pitch = note.at("pitch");
            if (pitch == "rest") continue;
            EXPECT_TRUE(pentatonic.count(pitch[0]) && pitch[1] != '#' && pitch[1] != 'b') << pitch;
        }
        EXPECT_EQ(std::fmod(beats, 4.0), 0) << beats << " beats";
        EXPECT_NEAR(sound.clip.Get()->Length(), beats * 60 / tempo, 1e-4);
    }
    EXPECT_EQ(loops, 2);
}

}  // namespace
}  // namespace services_test
