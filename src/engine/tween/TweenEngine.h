#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class World;

// Runs the current world's tweens and sequences, in the world's Tweens stage of every frame, by the
// frame's scaled time: a frame of time 0 (a time scale of 0) runs nothing at all. Tweens run in the
// order they were made. One engine belongs to each World: it is made on first use and ends with the
// world (its tweens end without callbacks). Main thread only.
//
// A tween made or played during a frame begins at the engine's next update (the same frame's
// Tweens stage when made before it; the next frame's when made by a tween callback), and that
// update advances it by the whole frame's time. Running tweens allocate nothing per frame.
class TweenEngine {
public:
    // The engine of World::Current(), made (and hooked into the world's frame) on first use. Raises
    // support::VerificationError when no world exists.
    static TweenEngine& Current();

    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Tweens and sequences that have neither completed nor been killed; those inside sequences are
    // not counted apart.
    std::size_t ActiveCount() const;
    // Kills every tween and sequence at once; no callback runs.
    void KillAll();

    // For the tween makers: takes the node over; it begins at the next update.
    TweenNode& Add(std::unique_ptr<TweenNode> node);
    // The first update that a tween played now may take part in.
    std::uint64_t NextUpdate() const { return _updates + 1; }

private:
    explicit TweenEngine(World& world);
    static void UpdateOf(World& world);
    void Update(float deltaTime);

    static inline std::unique_ptr<TweenEngine> _current;

    World& _world;
    std::uint64_t _stageToken = 0;
    std::uint64_t _updates = 0;
    std::vector<std::unique_ptr<TweenNode>> _nodes;
};

}  // namespace engine
