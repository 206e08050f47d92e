#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

// The world's routines: starts them, resumes the due ones once per frame and stops them. Main
// thread only.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    ~RoutineScheduler() { StopEverything(); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step at once, inside this call, with host as its host. An exception
    // from that step fails the routine and comes out of this call. An empty routine gives an empty
    // handle.
    RoutineHandle Start(Component& host, Routine routine);
    // Stops a running routine and the routine it awaits, at once (see RoutineHandle::Stop); an ended
    // one is left as it is.
    void Stop(RoutineTask& task);
    // Stops every routine whose host is this component.
    void StopAll(const Component& host);
    // Stops every routine and forgets them all; the world does it when it ends.
    void StopEverything();

    // The routine step of a frame: resumes every routine whose wait has ended, in start order.
    // Routines started during the step wait for a later frame. An exception escaping a routine fails
    // it and comes out of this call after the routine's frames are freed.
    void ResumeDue();

    std::size_t RunningCount() const;

private:
    bool IsDue(const RoutinePromise& leaf) const;
    void Resume(RoutineTask& task, support::CoroutineHandle<RoutinePromise> frame);
    void End(RoutineTask& task, RoutineState state);

    const Time& _time;
    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

}  // namespace engine
