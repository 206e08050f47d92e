/*
 * Turns registered build functions into loaded scenes, either at once through Load or through
 * queued operations that Advance works off once per frame. Both load paths end in Build, which
 * keeps the list of loaded scenes and the stack of scenes being built; SceneForNewRoots reads both
 * to place new roots. Refused asynchronous requests come back already finished and never enter the
 * queue.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace engine {

namespace {
constexpr float LOADED_PROGRESS = 0.9f;
}

void SceneManager::Register(std::int32_t buildIndex, std::string name, BuildFunction build) {
    _registered[buildIndex] = Entry{std::move(name), std::move(build)};
}

bool SceneManager::IsRegistered(std::int32_t buildIndex) const {
    return _registered.contains(buildIndex);
}

std::string SceneManager::Name(std::int32_t buildIndex) const {
    const auto found = _registered.find(buildIndex);
    return found == _registered.end() ? std::string() : found->second.name;
}

bool SceneManager::IsLoaded(std::int32_t buildIndex) const {
    return std::find(_loaded.begin(), _loaded.end(), buildIndex) != _loaded.end();
}

// A load finished in the current step still counts here until Advance erases it at the end.
bool SceneManager::IsPendingLoad(std::int32_t buildIndex) const {
    return std::any_of(_pending.begin(), _pending.end(), [buildIndex](const auto& operation) {
        return operation->GetKind() == SceneOperation::Kind::Load && operation->BuildIndex() == buildIndex;
    });
}

std::int32_t SceneManager::SceneForNewRoots() const {
    // Builds can nest: when scene 2's build function loads scene 5, the stack is {2, 5}, so new
    // roots join 5, then 2 again once 5 is built.
    if (!_building.empty()) return _building.back();
    return _loaded.empty() ? NO_SCENE : _loaded.front();
}

// The operation ends before the caller receives it, so its signal fires with nobody listening;
// callers find the outcome through IsDone and Failed.
std::shared_ptr<SceneOperation> SceneManager::Refused(SceneOperation::Kind kind, std::int32_t buildIndex,
                                                      const std::string& why) {
    support::PlatformLog::Error(why);
    auto operation = std::shared_ptr<SceneOperation>(new SceneOperation(kind, buildIndex, true));
    operation->Finish(true);
    return operation;
}

bool SceneManager::Load(std::int32_t buildIndex) {
    if (!IsRegistered(buildIndex)) {
        support::PlatformLog::Error(
            fmt::format("Scene {} not loaded: no scene is registered under it", buildIndex));
        return false;
    }
    if (IsLoaded(buildIndex) || IsPendingLoad(buildIndex)) {
        support::PlatformLog::Error(
            fmt::format("Scene {} not loaded: it is loaded or loading already", buildIndex));
        return false;
    }
    Build(buildIndex);
    return true;
}

std::shared_ptr<SceneOperation> SceneManager::LoadAsync(std::int32_t buildIndex, bool allowActivation) {
    if (!IsRegistered(buildIndex))
        return Refused(SceneOperation::Kind::Load, buildIndex,
                       fmt::format("Scene {} not loaded: no scene is registered under it", buildIndex));
    // A scene whose unload is still queued counts as loaded, so asking for its load in the same
    // frame is refused.
    if (IsLoaded(buildIndex) || IsPendingLoad(buildIndex))
        return Refused(SceneOperation::Kind::Load, buildIndex,
                       fmt::format("Scene {} not loaded: it is loaded or loading already", buildIndex));
    auto operation = std::shared_ptr<SceneOperation>(
        new SceneOperation(SceneOperation::Kind::Load, buildIndex, allowActivation));
    _pending.push_back(operation);
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadAsync(std::int32_t buildIndex) {
    if (!IsLoaded(buildIndex))
        return Refused(SceneOperation::Kind::Unload, buildIndex,
                       fmt::format("Scene {} not unloaded: it is not loaded", buildIndex));
    auto operation =
        std::shared_ptr<SceneOperation>(new SceneOperation(SceneOperation::Kind::Unload, buildIndex, true));
    _pending.push_back(operation);
    return operation;
}

void SceneManager::Advance() {
    // Operations asked for while this step runs (by the hooks of a scene it builds) wait a frame.
    const std::size_t count = _pending.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own pointer because a hook that queues another operation can reallocate
        // _pending during Build.
        const std::shared_ptr<SceneOperation> operation = _pending[i];
        if (operation->IsDone()) continue;
        if (operation->GetKind() == SceneOperation::Kind::Unload) {
            // Two unloads of one scene can both be queued; the second finds nothing to do and
            // still ends as a success.
            if (IsLoaded(operation->BuildIndex())) Unload(operation->BuildIndex());
            operation->Finish(false);
            continue;
        }
        operation->_progress = LOADED_PROGRESS;
        // Without permission the load stays queued and is tried again at the next step.
        if (operation->AllowActivation()) {
            Build(operation->BuildIndex());
            operation->Finish(false);
        }
    }
    // Erased only after the loop, so that indexes stay valid while it runs.
    std::erase_if(_pending, [](const auto& operation) { return operation->IsDone(); });
}

void SceneManager::Build(std::int32_t buildIndex) {
    // Listed before its function runs, so the scene's own code sees it as loaded and a nested load
    // of the same index is refused.
    _loaded.push_back(buildIndex);
    _building.push_back(buildIndex);
    try {
        // The batch closes before _building is popped, so roots made by the created hooks still
        // join this scene.
        World::CreationBatch batch(_world);
        _registered.at(buildIndex).build(_world);
    } catch (...) {
        // Without this, later roots would keep joining a scene whose build has ended.
        _building.pop_back();
        throw;
    }
    _building.pop_back();
}

void SceneManager::Unload(std::int32_t buildIndex) {
    std::erase(_loaded, buildIndex);
    // Walking by index relies on Destroy leaving the root list unchanged until the frame's end.
    // Survivors carry SURVIVOR_SCENE and so never match a scene's index here.
    for (std::size_t i = 0; i < _world.RootCount(); ++i) {
        SceneObject& root = _world.GetRoot(i).GetSceneObject();
        if (root.SceneIndex() == buildIndex) _world.Destroy(root);
    }
}

}  // namespace engine
