#include "engine/tween/TweenEngine.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace engine {

TweenEngine& TweenEngine::Current() {
    World& world = World::Current();
    if (!_current || &_current->_world != &world) {
        // Registered once; every world's start and end then drop the engine with its tweens.
        static const std::uint64_t RESET = StaticState::Register([] { _current.reset(); });
        static_cast<void>(RESET);
        _current.reset(new TweenEngine(world));
    }
    return *_current;
}

TweenEngine::TweenEngine(World& world) : _world(world) {
    // Through the current engine, not this one: the world may outlive a reset engine.
    _stageToken = world.AddStageCallback(FrameStage::Tweens, &TweenEngine::UpdateOf);
}

TweenEngine::~TweenEngine() {
    if (World::TryCurrent() == &_world) _world.RemoveStageCallback(_stageToken);
}

void TweenEngine::UpdateOf(World& world) {
    if (_current && &_current->_world == &world) _current->Update(world.GetTime().DeltaTime());
}

std::size_t TweenEngine::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        _nodes.begin(), _nodes.end(), [](const auto& node) { return !node->ended && !node->parent; }));
}

void TweenEngine::KillAll() {
    for (const auto& node : _nodes) node->End();
}

TweenNode& TweenEngine::Add(std::unique_ptr<TweenNode> node) {
    node->playableFrom = NextUpdate();
    _nodes.push_back(std::move(node));
    return *_nodes.back();
}

void TweenEngine::Update(float deltaTime) {
    if (!(deltaTime > 0)) return;
    ++_updates;
    // Tweens made during the walk go to the end and wait for the next update; nodes are freed only
    // after it, so that a callback may kill anything.
    const std::size_t count = _nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode& node = *_nodes[i];
        if (node.ended || node.parent || !node.playing || node.playableFrom > _updates) continue;
        if (!node.Alive()) {
            node.End();
            continue;
        }
        node.Advance(deltaTime);
    }
    std::erase_if(_nodes, [](const auto& node) { return node->ended; });
}

}  // namespace engine
