#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int TWEEN_COUNT = 1'000;

// Position tweens on as many objects, each running for far longer than the benchmark; measured frames
// are whole world frames, the tween engine's update among them.
void ThousandTweens(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        engine::Transform& box = world.CreateObject("box").GetTransform();
        engine::TweenMove(box, {static_cast<float>(i), 1, 2}, 1e6f);
    }
    world.Step(engine::FixedStepDriver::STEP_SECONDS);
    world.Step(engine::FixedStepDriver::STEP_SECONDS);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) world.Step(engine::FixedStepDriver::STEP_SECONDS);
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["time/tween"] =
        benchmark::Counter(static_cast<double>(state.iterations() * TWEEN_COUNT),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(ThousandTweens)->Name("tween/ours/1000-tweens");
