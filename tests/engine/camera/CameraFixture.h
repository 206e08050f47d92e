/*
 * Gives camera tests a world to fill with named objects and advance by fixed steps. A component is
 * added after its object has been placed, so it starts at the requested position. Log echo is off
 * while a test runs and on again afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace engine::test {

// A fresh world with the platform log captured.
class CameraFixture : public ::testing::Test {
protected:
    CameraFixture() { support::PlatformLog::SetEcho(false); }
    ~CameraFixture() override { support::PlatformLog::SetEcho(true); }

    void Frames(int count, float step) {
        for (int i = 0; i < count; ++i) world.Step(step);
    }
    Transform& Make(const std::string& name, const glm::vec3& position = {0, 0, 0}) {
        Transform& transform = world.CreateObject(name).GetTransform();
        transform.SetPosition(position);
        return transform;
    }
    template <class T>
    T& Add(const std::string& name, const glm::vec3& position = {0, 0, 0}) {
        return Make(name, position).GetSceneObject().AddComponent<T>();
    }

    // Constructed before the members of derived fixtures, whose initialisers already create
    // objects in it.
    World world;
    support::PlatformLog::Capture log;
};

}  // namespace engine::test
