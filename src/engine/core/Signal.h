#pragma once

#include <memory>
#include "support/compat/Coroutine.h"

#include "engine/core/Routine.h"

namespace engine {

struct SignalState {
    bool fired = false;
};

// A one-shot completion that routines can await and that some callback fires (a tween ending, a
// load finishing). Copies share one state. Firing twice is the same as firing once.
class Signal {
public:
    Signal() : _state(std::make_shared<SignalState>()) {}

    // Takes effect for waiting routines in the next routine step that is at least one frame after
    // they began to wait; a routine awaiting an already fired signal still waits for that step.
    void Fire() const { _state->fired = true; }
    bool Fired() const { return _state->fired; }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<const SignalState> state) : _state(std::move(state)) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(support::CoroutineHandle<RoutinePromise> frame) {
            frame.promise().BeginWait(RoutineWait::Kind::Signal).signal = _state;
        }
        void await_resume() const noexcept {}

    private:
        std::shared_ptr<const SignalState> _state;
    };

    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    std::shared_ptr<SignalState> _state;
};

}  // namespace engine
