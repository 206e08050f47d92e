/*
 * Measures whole world frames with 10,000 components under three loads: an Update override, no
 * per-frame hook at all, and a coroutine resumed each frame. Each benchmark fills its own world
 * and hands it to MeasureFrames, which settles it and then times the steps. The idle case shows
 * what mere presence costs, as a baseline for the other two.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"

namespace {

constexpr int OBJECT_COUNT = 10'000;

// The smallest useful per-frame behaviour: reads the frame time and keeps some state.
class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += GetWorld().GetTime().DeltaTime(); }
};

// A component that never overrides a per-frame hook.
class Idle : public engine::Component {};

// Runs the world until its frame lists are settled, then measures steady-state frames.
void MeasureFrames(benchmark::State& state, engine::World& world, std::int64_t itemsPerFrame) {
    world.Step(engine::FixedStepDriver::STEP_SECONDS);
    world.Step(engine::FixedStepDriver::STEP_SECONDS);
    // Taken after the two settling steps, so that set-up allocations stay out of the per-frame
    // figure.
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) world.Step(engine::FixedStepDriver::STEP_SECONDS);
    const std::uint64_t allocations = bench::AllocationCount() - before;
    // 100 frames of 10,000 items count as 1,000,000 items processed.
    state.SetItemsProcessed(state.iterations() * itemsPerFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["time/item"] =
        benchmark::Counter(static_cast<double>(state.iterations() * itemsPerFrame),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void WorldUpdates(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < OBJECT_COUNT; ++i) world.CreateObject("spinner").AddComponent<Spinner>();
    MeasureFrames(state, world, OBJECT_COUNT);
}

void WorldIdleComponents(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < OBJECT_COUNT; ++i) world.CreateObject("idle").AddComponent<Idle>();
    MeasureFrames(state, world, OBJECT_COUNT);
}

// Never finishes: it suspends until the next frame each time, so a steady frame holds one resume
// per routine and no routine start or end.
engine::Routine EveryFrame() {
    for (;;) co_await engine::NextFrame();
}

// The hosts are Idle components, so no Update override adds to the cost of the resumes.
void WorldRoutineResumes(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < OBJECT_COUNT; ++i)
        world.CreateObject("host").AddComponent<Idle>().StartRoutine(EveryFrame());
    MeasureFrames(state, world, OBJECT_COUNT);
}

}  // namespace

BENCHMARK(WorldUpdates)->Name("world/ours/10k-updates");
BENCHMARK(WorldIdleComponents)->Name("world/ours/10k-idle-components");
BENCHMARK(WorldRoutineResumes)->Name("world/ours/10k-routine-resumes");
