/*
 * Suspends routines by writing down what they wait for: an awaiter fills the RoutineWait in the
 * promise of the frame that suspends, and RoutineScheduler later reads it to decide when to
 * resume. BeginWait starts each record made here by clearing the previous one. A coroutine frame
 * has one owner, a Routine until Release hands it on.
 */
#include "engine/core/Routine.h"

#include <utility>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Frees the frame held so far; without the self check, a self-assignment would keep a
        // handle to the frame just destroyed.
        if (_frame) _frame.destroy();
        _frame = std::exchange(other._frame, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

support::CoroutineHandle<RoutinePromise> Routine::Release() {
    return std::exchange(_frame, {});
}

RoutineState RoutineHandle::State() const {
    return _task ? _task->state : RoutineState::Stopped;
}

void RoutineHandle::Stop() const {
    // The state is tested first because scheduler is a raw pointer; StopEverything ends the listed
    // tasks, so a handle kept longer goes no further.
    if (_task && _task->state == RoutineState::Running) _task->scheduler->Stop(*_task);
}

RoutineWait& RoutinePromise::BeginWait(RoutineWait::Kind kind) {
    wait.kind = kind;
    wait.setFrame = FrameNow();
    wait.predicate = nullptr;
    wait.inner = {};
    wait.task.reset();
    wait.signal.reset();
    return wait;
}

std::uint64_t RoutinePromise::FrameNow() const {
    return task->time->FrameCount();
}
double RoutinePromise::GameTimeNow() const {
    return task->time->GameTime();
}
void RoutinePromise::MarkEnded() {
    endFrame = FrameNow();
}

bool RoutineAwaiter::await_suspend(support::CoroutineHandle<RoutinePromise> outer) {
    auto inner = _routine._frame;
    if (!inner) {
        outer.promise().BeginWait(RoutineWait::Kind::Frame);
        return true;
    }
    // Set before the inner frame runs, since its own waits read the clock through task.
    inner.promise().task = outer.promise().task;
    outer.promise().BeginWait(RoutineWait::Kind::Inner).inner = inner;
    // The inner routine's first step runs now.
    inner.resume();
    return !inner.promise().exception;
}

void RoutineAwaiter::await_resume() const {
    if (_routine._frame && _routine._frame.promise().exception)
        std::rethrow_exception(_routine._frame.promise().exception);
}

void HandleAwaiter::await_suspend(support::CoroutineHandle<RoutinePromise> outer) {
    if (!_task) {
        outer.promise().BeginWait(RoutineWait::Kind::Frame);
        return;
    }
    // The shared pointer keeps the awaited task's end state readable after the scheduler drops it
    // from its list.
    outer.promise().BeginWait(RoutineWait::Kind::Task).task = _task;
}

void NextFrameAwaiter::await_suspend(support::CoroutineHandle<RoutinePromise> frame) {
    frame.promise().BeginWait(RoutineWait::Kind::Frame);
}

void SecondsAwaiter::await_suspend(support::CoroutineHandle<RoutinePromise> frame) {
    RoutinePromise& promise = frame.promise();
    const double until = promise.GameTimeNow() + seconds;
    promise.BeginWait(RoutineWait::Kind::Seconds).untilGameTime = until;
}

void UntilAwaiter::await_suspend(support::CoroutineHandle<RoutinePromise> frame) {
    frame.promise().BeginWait(RoutineWait::Kind::Until).predicate = std::move(predicate);
}

}  // namespace engine
