#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Process-wide state of later layers (singleton instances, managers' Instance, settings caches) that
// must start afresh with every World. Each owner registers a reset once (a static initialiser or
// the first use is fine); every World runs all resets when it is created and again when it ends,
// in registration order, so nothing static outlives a world by accident. Main thread only.
class StaticState {
public:
    using Reset = std::function<void()>;

    // Adds a reset; answers a token for Unregister. Takes effect with the next world created or ended.
    static std::uint64_t Register(Reset reset);
    static void Unregister(std::uint64_t token);
    // Runs every registered reset now.
    static void ResetAll();
};

}  // namespace engine
