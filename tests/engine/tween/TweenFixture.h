#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/log/PlatformLog.h"

namespace engine::test {

// A fresh world stepped in quarter seconds, the platform log captured, and a journal of what the
// tweens' callbacks saw.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float STEP = 0.25f;

    TweenFixture() { support::PlatformLog::SetEcho(false); }
    ~TweenFixture() override { support::PlatformLog::SetEcho(true); }

    void Frames(int count, float step = STEP) {
        for (int i = 0; i < count; ++i) world.Step(step);
    }
    Transform& Make(const std::string& name, const glm::vec3& position = {0, 0, 0}) {
        Transform& transform = world.CreateObject(name).GetTransform();
        transform.SetPosition(position);
        return transform;
    }
    std::function<void()> Note(std::string line) {
        return [this, line] { journal.push_back(line); };
    }
    bool LoggedError(std::string_view text) const { return log.Contains(support::LogLevel::Error, text); }

    World world;
    support::PlatformLog::Capture log;
    std::vector<std::string> journal;
};

}  // namespace engine::test
