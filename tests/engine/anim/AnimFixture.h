#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/core/World.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "support/log/PlatformLog.h"

namespace anim_test {

// A fresh world with this layer's types registered, resources held in memory and the platform
// log captured (not echoed).
class AnimFixture : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    AnimFixture() {
        engine::RegisterAnimTypes();
        support::PlatformLog::SetEcho(false);
    }
    ~AnimFixture() override { support::PlatformLog::SetEcho(true); }

    engine::Resources& WithFiles(std::map<std::string, std::string> files) {
        _resources = std::make_unique<engine::Resources>(
            std::make_unique<reflect_test::FakeFileSource>(std::move(files)));
        return *_resources;
    }

    std::shared_ptr<const engine::Template> LoadTemplate(const std::string& path) {
        return _resources->Load<engine::Template>(path);
    }

    // Instantiates the template at `path` of the files given to WithFiles; fails the test when it
    // does not load.
    engine::SceneObject* Spawn(const std::string& path) {
        const auto source = _resources->Load<engine::Template>(path);
        if (!source) {
            ADD_FAILURE() << "template " << path << " did not load: " << Errors();
            return nullptr;
        }
        return &engine::Instantiate(source);
    }

    void Frames(int count, float seconds = FRAME) {
        for (int i = 0; i < count; ++i) world.Step(seconds);
    }

    // Every error line, one per line, for failure messages and substring checks.
    std::string Errors() const {
        std::string text;
        for (const auto& line : log.Lines())
            if (line.level == support::LogLevel::Error) text.append(line.text).append("\n");
        return text;
    }

    engine::World world;
    support::PlatformLog::Capture log;

private:
    std::unique_ptr<engine::Resources> _resources;
};

}  // namespace anim_test
