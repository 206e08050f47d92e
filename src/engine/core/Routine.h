#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include "support/compat/Coroutine.h"

#include "engine/core/Handle.h"

namespace engine {

class Component;
class RoutinePromise;
class RoutineTask;
class Time;
struct SignalState;

// Where a started routine stands. Running until its body returns (Succeeded), it is stopped
// (Stopped: by its handle, by its host, by the routine awaiting it, by the host's destruction or its
// object's deactivation) or an exception escapes it (Failed).
enum class RoutineState : std::uint8_t { Running, Succeeded, Stopped, Failed };

// A resumable routine: the return type of a coroutine that uses the waits below. Nothing runs until
// it is started on a host component (Component::StartRoutine) or awaited by another routine, which
// runs it as its nested step on the same host. Move-only; dropping a routine that never ran frees its
// frame.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // `co_await Inner()`: the inner routine's first step runs at once; the awaiting routine resumes
    // in the frame after the inner one ends. Stopping the outer routine stops the inner one. An
    // exception escaping the inner routine comes out of this co_await.
    auto operator co_await() &&;

private:
    friend class RoutinePromise;
    friend class RoutineScheduler;
    friend class RoutineAwaiter;
    explicit Routine(support::CoroutineHandle<RoutinePromise> frame) : _frame(frame) {}
    support::CoroutineHandle<RoutinePromise> Release();

    support::CoroutineHandle<RoutinePromise> _frame;
};

// A weak handle to a started routine. It may outlive the routine and the world: it then reports
// the state the routine ended in. An empty handle reports Stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    RoutineState State() const;
    bool IsRunning() const { return State() == RoutineState::Running; }
    explicit operator bool() const { return _task != nullptr; }
    // Stops the routine (and the routine it awaits) at once; a routine that stops itself runs on to
    // its next co_await and ends there. Does nothing once it has ended.
    void Stop() const;

    // `co_await handle`: resumes in the frame after that routine ended, however it ended. Stopping
    // the awaiting routine stops that one too.
    auto operator co_await() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : _task(std::move(task)) {}
    std::shared_ptr<RoutineTask> _task;
};

// What a suspended routine frame waits for. Every wait ends at the earliest in the routine step of
// the frame after the one in which it began.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, Frame, Seconds, Until, Inner, Task, Signal };
    Kind kind = Kind::None;
    std::uint64_t setFrame = 0;
    double untilGameTime = 0;
    std::function<bool()> predicate;
    support::CoroutineHandle<RoutinePromise> inner;
    std::shared_ptr<RoutineTask> task;
    std::shared_ptr<const SignalState> signal;
};

// One started routine chain: its outermost frame, its host and its state. Owned by the scheduler
// and by the handles to it.
class RoutineTask {
public:
    RoutineState state = RoutineState::Running;
    support::CoroutineHandle<RoutinePromise> top;
    Component* host = nullptr;
    HandleId hostId;
    const Time* time = nullptr;
    class RoutineScheduler* scheduler = nullptr;
    std::uint64_t endFrame = 0;
    std::int32_t resuming = 0;
};

class RoutinePromise {
public:
    Routine get_return_object() {
        return Routine(support::CoroutineHandle<RoutinePromise>::from_promise(*this));
    }
    support::SuspendAlways initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final : support::SuspendAlways {
            RoutinePromise& promise;
            void await_suspend(support::CoroutineHandle<>) noexcept { promise.MarkEnded(); }
        };
        return Final{{}, *this};
    }
    void return_void() {}
    // Kept, not rethrown: the frame then ends at its final suspension like any other, and whoever
    // resumed it (the awaiting routine, the scheduler) rethrows. Rethrowing from here is what the
    // language allows too, but some compilers then destroy the frame's locals twice.
    void unhandled_exception() { exception = std::current_exception(); }

    // Marks the start of a wait of this frame; the waits below call it.
    RoutineWait& BeginWait(RoutineWait::Kind kind);
    std::uint64_t FrameNow() const;
    double GameTimeNow() const;
    void MarkEnded();

    RoutineWait wait;
    RoutineTask* task = nullptr;
    std::uint64_t endFrame = 0;
    std::exception_ptr exception;
};

class RoutineAwaiter {
public:
    explicit RoutineAwaiter(Routine routine) : _routine(std::move(routine)) {}
    bool await_ready() const noexcept { return false; }
    // False (resume the outer routine at once) when the inner one failed in its first step.
    bool await_suspend(support::CoroutineHandle<RoutinePromise> outer);
    // Rethrows what escaped the inner routine.
    void await_resume() const;

private:
    Routine _routine;
};

inline auto Routine::operator co_await() && {
    return RoutineAwaiter(std::move(*this));
}

class HandleAwaiter {
public:
    explicit HandleAwaiter(std::shared_ptr<RoutineTask> task) : _task(std::move(task)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(support::CoroutineHandle<RoutinePromise> outer);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineTask> _task;
};

inline auto RoutineHandle::operator co_await() const {
    return HandleAwaiter(_task);
}

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(support::CoroutineHandle<RoutinePromise> frame);
    void await_resume() const noexcept {}
};

struct SecondsAwaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(support::CoroutineHandle<RoutinePromise> frame);
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(support::CoroutineHandle<RoutinePromise> frame);
    void await_resume() const noexcept {}
};

// `co_await NextFrame()`: resumes in the next frame's routine step.
inline NextFrameAwaiter NextFrame() {
    return {};
}
// `co_await WaitSeconds(s)`: resumes in the first routine step at which the scaled game time has
// advanced by s seconds (at least one frame later). A time scale of 0 holds it for as long as it lasts.
inline SecondsAwaiter WaitSeconds(float seconds) {
    return {seconds};
}
// `co_await WaitUntil(p)`: from the next frame on, tests p in each routine step and resumes in the
// first step in which it answers true. An exception from p fails the routine.
inline UntilAwaiter WaitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

}  // namespace engine
