#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/Resources.h"
#include "support/log/PlatformLog.h"

namespace audio_test {

// Resources held in memory, this layer's types registered, the platform log captured (not echoed).
class AudioFixture : public testing::Test {
protected:
    AudioFixture() {
        engine::RegisterAudioTypes();
        support::PlatformLog::SetEcho(false);
    }
    ~AudioFixture() override { support::PlatformLog::SetEcho(true); }

    engine::Resources& WithFiles(std::map<std::string, std::string> files) {
        _resources = std::make_unique<engine::Resources>(
            std::make_unique<reflect_test::FakeFileSource>(std::move(files)));
        return *_resources;
    }
    engine::Resources& Files() { return *_resources; }

    // The clip of one description file, loaded as "Clip"; fails the test when it does not load.
    std::shared_ptr<const engine::AudioClip> ClipOf(const std::string& json) {
        auto clip = WithFiles({{"Clip.json", json}}).Load<engine::AudioClip>("Clip");
        if (!clip) ADD_FAILURE() << "the clip did not load: " << Errors();
        return clip;
    }

    std::string Errors() const {
        std::string text;
        for (const auto& line : log.Lines())
            if (line.level == support::LogLevel::Error) text.append(line.text).append("\n");
        return text;
    }

    support::PlatformLog::Capture log;

private:
    std::unique_ptr<engine::Resources> _resources;
};

}  // namespace audio_test
