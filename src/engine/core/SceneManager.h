#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneOperation.h"

namespace engine {

class World;

// The numbered scenes of a game and the ones loaded now. A scene is a build function registered by
// code under a build index; loading runs it, and every root object made while it runs (and while the
// created hooks of what it made run) belongs to that scene. Root objects made at other times belong
// to the active scene (the earliest loaded scene still loaded), or to no scene when none is loaded.
// Loading is additive. Owned by the World. Main thread only.
class SceneManager {
public:
    using BuildFunction = std::function<void(World&)>;

    explicit SceneManager(World& world) : _world(world) {}

    // Registers (or replaces) the scene of a build index. Takes effect for loads asked for later.
    void Register(std::int32_t buildIndex, std::string name, BuildFunction build);
    bool IsRegistered(std::int32_t buildIndex) const;
    // The registered name; empty for an unknown index.
    std::string Name(std::int32_t buildIndex) const;

    // Builds the scene now, additively, and runs its created hooks before returning. False (with an
    // error on the platform log) for an unregistered or already loaded index.
    bool Load(std::int32_t buildIndex);
    // Asks for an additive load. At the scene step of the next frame the scene counts as loaded into
    // memory (progress 0.9); in that step, and in the scene step of each later frame, it is built once
    // activation is allowed (progress 1, done). An unregistered, loaded or loading index gives an
    // operation that is already done and failed, with an error on the platform log.
    std::shared_ptr<SceneOperation> LoadAsync(std::int32_t buildIndex, bool allowActivation = true);
    // Asks for an unload. At the scene step of the next frame the scene stops counting as loaded and
    // each of its root objects is destroyed at that frame's end; survivors are not touched. A scene
    // that is not loaded gives a done, failed operation with an error on the platform log.
    std::shared_ptr<SceneOperation> UnloadAsync(std::int32_t buildIndex);

    // Scenes loaded now (survivors and scene-less objects are no scene).
    std::int32_t LoadedCount() const { return static_cast<std::int32_t>(_loaded.size()); }
    bool IsLoaded(std::int32_t buildIndex) const;
    // The scene that new root objects join: the one being built, else the earliest loaded, else
    // NO_SCENE.
    std::int32_t SceneForNewRoots() const;

private:
    friend class World;
    struct Entry {
        std::string name;
        BuildFunction build;
    };

    // The scene step of a frame: advances every pending operation.
    void Advance();
    void Build(std::int32_t buildIndex);
    void Unload(std::int32_t buildIndex);
    std::shared_ptr<SceneOperation> Refused(SceneOperation::Kind kind, std::int32_t buildIndex,
                                            const std::string& why);
    bool IsPendingLoad(std::int32_t buildIndex) const;

    World& _world;
    std::map<std::int32_t, Entry> _registered;
    std::vector<std::int32_t> _loaded;
    std::vector<std::int32_t> _building;
    std::vector<std::shared_ptr<SceneOperation>> _pending;
};

}  // namespace engine
