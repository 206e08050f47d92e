/*
 * Times one particle system at full capacity by calling its simulation directly, without stepping
 * the world around it. Setup fills the system and takes two untimed world steps. The loop then
 * advances the particles and checks that none has been lost, and the counters turn the totals into
 * allocations per frame and time per particle.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"

namespace {

constexpr int PARTICLE_COUNT = 10'000;

// 10,000 live particles, each frame: age, gravity, motion, size curve and colour gradient, with the
// rate's emission refused at full capacity. They live long enough that none dies while measured.
void ParticlesOurs10k(benchmark::State& state) {
    engine::World world;
    auto& system = world.CreateObject("wake").AddComponent<engine::ParticleSystem>();
    system.maxParticles = PARTICLE_COUNT;
    system.burst = PARTICLE_COUNT;
    system.rate = 600;
    // At a million seconds, the lifetime far outlasts the run, so the population stays constant
    // and each iteration does the same work.
    system.lifetime = 1e6f;
    system.startSpeed = 2;
    system.spreadAngle = 35;
    system.radius = 0.5f;
    system.gravity = {0, -0.5f, 0};
    system.sizeOverLife = engine::AnimationCurve({{0, 0.5f, 0, 1}, {0.3f, 1, 0, 0}, {1, 0, -1, 0}});
    system.colorOverLife = {{0, {1, 1, 1, 0}}, {0.1f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}};
    world.Step(engine::FixedStepDriver::STEP_SECONDS);
    world.Step(engine::FixedStepDriver::STEP_SECONDS);

    // Read after the setup steps, so their allocations stay out of the per-frame figure.
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        system.Simulate(engine::FixedStepDriver::STEP_SECONDS);
        if (system.ParticleCount() < PARTICLE_COUNT) state.SkipWithError("fewer than 10,000 live particles");
        benchmark::DoNotOptimize(system.Particles().data());
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.SetItemsProcessed(state.iterations() * PARTICLE_COUNT);
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // Inverting the rate gives seconds per particle: a frame of 1 ms over 10,000 particles reports
    // 100 ns.
    state.counters["time/particle"] =
        benchmark::Counter(static_cast<double>(state.iterations() * PARTICLE_COUNT),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(ParticlesOurs10k)->Name("particles/ours/10k");
