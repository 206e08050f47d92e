/*
 * Drives each routine as a chain of nested coroutine frames under one RoutineTask. ResumeDue walks
 * the tasks, Leaf finds the innermost unfinished frame, IsDue tests its wait, and Resume runs it
 * and carries an exception outwards. End changes a task's state and frees its frames; when it is
 * called while a frame runs, the freeing is left to Resume, which calls it again.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Game time is a sum of float steps; without this, sixty steps of 1/60 s can fall short of 1 s.
constexpr double WAIT_TOLERANCE_SECONDS = 1e-6;

// Follows Inner waits from the top frame. With A awaiting B awaiting C, the leaf is C until C is
// done; then it is B, whose Inner wait comes due in the frame after C ended.
support::CoroutineHandle<RoutinePromise> Leaf(const RoutineTask& task) {
    auto frame = task.top;
    while (frame.promise().wait.kind == RoutineWait::Kind::Inner && !frame.promise().wait.inner.done())
        frame = frame.promise().wait.inner;
    return frame;
}

// The frame that awaits this one; the top frame has none.
support::CoroutineHandle<RoutinePromise> Awaiting(const RoutineTask& task,
                                                  support::CoroutineHandle<RoutinePromise> frame) {
    for (auto at = task.top; at; at = at.promise().wait.inner)
        if (at.promise().wait.kind == RoutineWait::Kind::Inner && at.promise().wait.inner == frame) return at;
    return {};
}
}  // namespace

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    const auto frame = routine.Release();
    if (!frame) return {};
    auto task = std::make_shared<RoutineTask>();
    task->top = frame;
    task->host = &host;
    task->hostId = host.Handle();
    task->time = &_time;
    task->scheduler = this;
    frame.promise().task = task.get();
    ++host._routineCount;
    // Listed before the first step runs, so a StopAll made during that step finds it.
    _tasks.push_back(task);
    Resume(*task, frame);
    return RoutineHandle(std::move(task));
}

void RoutineScheduler::Resume(RoutineTask& task, support::CoroutineHandle<RoutinePromise> frame) {
    ++task.resuming;
    frame.resume();
    // An exception that escaped a nested frame goes to the frame awaiting it, at once (its co_await
    // rethrows it), until some frame catches it or it escapes the top one.
    while (task.state == RoutineState::Running && frame.promise().exception && frame != task.top) {
        frame = Awaiting(task, frame);
        frame.resume();
    }
    --task.resuming;
    if (task.state == RoutineState::Running && task.top.promise().exception) {
        // Copied out because End destroys the frame whose promise holds it.
        const std::exception_ptr exception = task.top.promise().exception;
        End(task, RoutineState::Failed);
        std::rethrow_exception(exception);
    }
    // Frees the frames of a routine stopped during its own step; for one that is merely suspended
    // the state stays Running and End does nothing.
    End(task, task.state == RoutineState::Running && task.top.done() ? RoutineState::Succeeded : task.state);
}

void RoutineScheduler::End(RoutineTask& task, RoutineState state) {
    if (state == RoutineState::Running) return;
    if (task.state == RoutineState::Running) {
        task.state = state;
        task.endFrame = _time.FrameCount();
        // The host may already be freed, so its identity is checked before the pointer is
        // followed.
        if (HandleTable::IsAlive(task.hostId)) --task.host->_routineCount;
    }
    // A frame cannot be freed while it runs: a routine that stopped itself is freed when it suspends.
    if (task.resuming == 0 && task.top) std::exchange(task.top, {}).destroy();
}

void RoutineScheduler::Stop(RoutineTask& task) {
    if (task.state != RoutineState::Running) return;
    // Held by its own pointer because End frees the frame that stores the wait. End also marks
    // this task first, so two routines awaiting each other's handles do not recurse forever.
    std::shared_ptr<RoutineTask> awaited;
    if (task.top) {
        const RoutineWait& wait = Leaf(task).promise().wait;
        if (wait.kind == RoutineWait::Kind::Task) awaited = wait.task;
    }
    End(task, RoutineState::Stopped);
    if (awaited) Stop(*awaited);
}

void RoutineScheduler::StopAll(const Component& host) {
    for (std::size_t i = 0; i < _tasks.size() && host._routineCount > 0; ++i) {
        RoutineTask& task = *_tasks[i];
        // The handle check tells this host from an earlier, freed component at the same address.
        if (task.host == &host && task.state == RoutineState::Running && HandleTable::IsAlive(task.hostId))
            Stop(task);
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < _tasks.size(); ++i) Stop(*_tasks[i]);
    _tasks.clear();
}

bool RoutineScheduler::IsDue(const RoutinePromise& leaf) const {
    const RoutineWait& wait = leaf.wait;
    const std::uint64_t now = _time.FrameCount();
    // A wait begun in frame 10 is first tested in frame 11, whatever its kind.
    if (now <= wait.setFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return false;
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::Seconds:
            return _time.GameTime() + WAIT_TOLERANCE_SECONDS >= wait.untilGameTime;
        case RoutineWait::Kind::Until:
            return wait.predicate();
        case RoutineWait::Kind::Inner:
            return wait.inner.done() && now > wait.inner.promise().endFrame;
        case RoutineWait::Kind::Task:
            return wait.task->state != RoutineState::Running && now > wait.task->endFrame;
        case RoutineWait::Kind::Signal:
            return wait.signal->fired;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Routines started during this walk are appended and not yet due; ended ones are dropped after.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        RoutineTask& task = *_tasks[i];
        if (task.state != RoutineState::Running) continue;
        const auto leaf = Leaf(task);
        bool due;
        try {
            due = IsDue(leaf.promise());
        } catch (...) {
            // A throw ends the walk: later routines wait for the next call, and so does the
            // removal of ended tasks.
            End(task, RoutineState::Failed);
            throw;
        }
        if (due && task.state == RoutineState::Running) Resume(task, leaf);
    }
    std::erase_if(_tasks, [](const auto& task) { return task->state != RoutineState::Running; });
}

// Counts by state because ended tasks stay listed until ResumeDue completes a walk.
std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        _tasks.begin(), _tasks.end(), [](const auto& task) { return task->state == RoutineState::Running; }));
}

}  // namespace engine
