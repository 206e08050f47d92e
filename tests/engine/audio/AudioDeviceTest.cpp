#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SignalMeasures.h"
#include "engine/audio/WavDecoder.h"
#include "engine/reflect/Instantiate.h"
#include "support/io/TemporaryDirectory.h"

extern char** environ;

namespace engine {
namespace {

// The device opens once per process, after reading ALSOFT_DRIVERS and ALSOFT_CONF, so each device
// scenario runs in a fresh process of this test executable: the test starts it with the scenario's
// environment, the process runs the scenario before any test, writes what it saw as key=value
// lines to a report file and exits.
constexpr const char* PROBE = "DW_AUDIO_PROBE";
constexpr const char* REPORT = "DW_AUDIO_PROBE_REPORT";
constexpr float FRAME = 1.0f / 60;

const char* TONE_FILES = R"({"components": [{"type": "AudioSource", "playOnAwake": false,
                                            "clip": {"resource": "Tone"}}]})";
const char* TONE_CLIP = R"({"type": "AudioClip", "tone": {"frequency": 440, "duration": 0.5}})";

class Scenario : public audio_test::AudioFixture {
public:
    void TestBody() override {}

    std::map<std::string, std::string> Run(const std::string& name) {
        WithFiles({{"Tone.json", TONE_CLIP}, {"Player.json", TONE_FILES}});
        World world(WorldOptions{.seed = 0, .headless = false});
        AudioSource& source = *Instantiate(Files().Load<Template>("Player")).GetComponent<AudioSource>();
        source.Play();
        std::map<std::string, std::string> report;
        report["device"] = AudioDevice::Shared() ? "open" : "none";
        if (name == "no-device") {
            AudioSource& second = *Instantiate(Files().Load<Template>("Player")).GetComponent<AudioSource>();
            second.Play();
            for (int i = 0; i < 29; ++i) world.Step(FRAME);
            report["playing after 29 frames"] = source.IsPlaying() ? "yes" : "no";
            world.Step(FRAME);
            report["playing after 30 frames"] = source.IsPlaying() ? "yes" : "no";
            int warnings = 0;
            for (const auto& line : log.Lines())
                warnings += line.text.find("no sound device") != std::string::npos;
            report["device warnings"] = std::to_string(warnings);
        } else {
            // The mixer plays in real time: wait for the clip to end, a few seconds at most.
            int polls = 0;
            while (source.IsPlaying() && polls++ < 500) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                world.Step(FRAME);
            }
            report["played to its end"] = source.IsPlaying() ? "no" : "yes";
        }
        return report;
    }
};

class ScenarioProcess : public testing::Environment {
public:
    void SetUp() override {
        const char* name = std::getenv(PROBE);
        if (!name) return;
        std::ofstream out(std::getenv(REPORT));
        for (const auto& [key, value] : Scenario().Run(name)) out << key << '=' << value << '\n';
        out.close();
        std::exit(out ? 0 : 3);
    }
};

[[maybe_unused]] testing::Environment* const SCENARIO_PROCESS =
    testing::AddGlobalTestEnvironment(new ScenarioProcess);

// Runs a scenario in a fresh process with these variables added to the environment; answers its report.
std::map<std::string, std::string> RunScenario(const std::string& name,
                                               const support::testing::TemporaryDirectory& dir,
                                               std::map<std::string, std::string> variables) {
    variables[PROBE] = name;
    variables[REPORT] = dir / "report.txt";
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!variables.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [key, value] : variables) entries.push_back(key + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    // The environment (and with it the scenario) is only set up when the filter selects a test: the
    // calling one, which the scenario's exit keeps from running there.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    char* argv[] = {program.data(), filter.data(), nullptr};

    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        ADD_FAILURE() << "the scenario process did not start";
        return {};
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "scenario " << name << " ended with status " << status;
    std::map<std::string, std::string> report;
    std::ifstream in(dir / "report.txt");
    for (std::string line; std::getline(in, line);)
        report[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    return report;
}

TEST(AudioDevice, WithoutASoundDeviceTheSameApiRunsSilentlyAfterOneLine) {
    support::testing::TemporaryDirectory dir;
    const auto report = RunScenario("no-device", dir, {{"ALSOFT_DRIVERS", "no-such-backend"}});
    EXPECT_EQ(report, (std::map<std::string, std::string>{{"device", "none"},
                                                          {"device warnings", "1"},
                                                          {"playing after 29 frames", "yes"},
                                                          {"playing after 30 frames", "no"}}));
}

TEST(AudioDevice, AGeneratedToneReachesTheMixerAtItsPitch) {
    support::testing::TemporaryDirectory dir;
    support::testing::WriteText(dir / "alsoft.conf",
                                "[general]\ndrivers=wave\n[wave]\nfile=" + (dir / "out.wav") + "\n");
    const auto report =
        RunScenario("wave-tone", dir, {{"ALSOFT_DRIVERS", "wave"}, {"ALSOFT_CONF", dir / "alsoft.conf"}});
    EXPECT_EQ(report, (std::map<std::string, std::string>{{"device", "open"}, {"played to its end", "yes"}}));

    const std::string bytes = support::testing::ReadText(dir / "out.wav");
    const DecodedWav recorded =
        DecodeWav({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, dir / "out.wav");
    const int peak = audio_test::Peak(recorded.samples);
    EXPECT_GT(peak, 3000) << "the recording is silent";
    // The tone's stretch of the recording: from the first to the last sample above a tenth of the peak.
    const auto channels = static_cast<std::size_t>(recorded.channels);
    std::size_t first = recorded.samples.size(), last = 0;
    for (std::size_t i = 0; i < recorded.samples.size(); i += channels) {
        if (std::abs(recorded.samples[i]) < peak / 10) continue;
        first = std::min(first, i);
        last = i;
    }
    ASSERT_LT(first, last);
    const std::span<const std::int16_t> tone(recorded.samples.data() + first, last - first);
    EXPECT_NEAR(static_cast<double>(tone.size() / channels) / recorded.sampleRate, 0.5, 0.05);
    EXPECT_NEAR(audio_test::CrossingFrequency(tone, channels, recorded.sampleRate), 440, 440 * 0.02);
}

}  // namespace
}  // namespace engine
