/*
 * Keeps the pause flag and its two events in one function-local state, which a reset registered
 * with StaticState on first use puts back to unpaused without subscribers.
 */
#include "engine/render/Application.h"

#include "engine/core/StaticState.h"

namespace engine {

namespace {

struct State {
    bool paused = false;
    Event<> onPause, onResume;
};

State& Current() {
    static State state;
    static const std::uint64_t reset = StaticState::Register([] {
        state.paused = false;
        state.onPause.Clear();
        state.onResume.Clear();
    });
    (void)reset;
    return state;
}

// Registered at start, so that the first world's creation already resets it.
[[maybe_unused]] const bool REGISTERED = (Current(), true);

}  // namespace

bool Application::IsPaused() {
    return Current().paused;
}

Event<>& Application::OnPause() {
    return Current().onPause;
}

Event<>& Application::OnResume() {
    return Current().onResume;
}

void Application::SetPaused(bool paused) {
    State& state = Current();
    if (state.paused == paused) return;
    // The flag changes before the event is raised, so a handler that sets the same state again
    // returns at the check above.
    state.paused = paused;
    (paused ? state.onPause : state.onResume).Raise();
}

}  // namespace engine
