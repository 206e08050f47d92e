#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine::test {

// What the probes saw, in order: "<object>:<hook>".
struct Journal {
    static inline std::vector<std::string> lines;
    static void Add(const std::string& line) { lines.push_back(line); }
};

// Records every hook it gets; tests hang behaviour on the per-frame ones.
class Probe : public Component {
public:
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onFirstFrame;

protected:
    void OnCreate() override { Record("Create"); }
    void OnEnable() override { Record("Enable"); }
    void OnDisable() override { Record("Disable"); }
    void OnFirstFrame() override {
        Record("FirstFrame");
        if (onFirstFrame) onFirstFrame(*this);
    }
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void AfterUpdate() override { Record("AfterUpdate"); }
    void OnDestroy() override { Record("Destroy"); }

private:
    void Record(const char* hook) { Journal::Add(GetSceneObject().Name() + ":" + hook); }
};

// A component with no hooks of its own, to host routines and to look for.
class Plain : public Component {};

// A fresh world per test, headless, with a fixed step.
class WorldFixture {
public:
    WorldFixture() { Journal::lines.clear(); }

    // Runs frames of 1/60 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60.0f);
    }
    SceneObject& Make(const std::string& name, SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }

    World world;
};

}  // namespace engine::test
