/*
 * Measures the time and the allocations needed to instantiate a template of 50 objects with ten
 * components each. The template is generated as JSON text, served from memory by a file source and
 * loaded once through Resources before timing starts. The timed loop then makes one instance per
 * iteration and destroys the instances in batches while the clock is stopped.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/reflect/FileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"

namespace {

using namespace engine;

// Includes the root, so the template has 49 children.
constexpr int OBJECTS = 50;
constexpr int COMPONENTS_PER_OBJECT = 10;
// Instances kept alive before the untimed clean-up, so that the world stays small.
constexpr int INSTANCES_PER_CLEANUP = 20;

// Typical designer-set fields: numbers, a vector, a text, a list and a reference inside the tree.
class Mover : public Component {
public:
    float speed = 1, acceleration = 0;
    glm::vec3 direction{0, 0, 1};
    // Ties the JSON keys to the members. The keys must match those MakeTemplate writes, or the
    // benchmark no longer sets these fields.
    template <class V>
    static void Fields(V& v) {
        v("speed", &Mover::speed);
        v("acceleration", &Mover::acceleration);
        v("direction", &Mover::direction);
    }
};

class Spawner : public Component {
public:
    std::string label;
    std::vector<float> times;
    Ref<Transform> spawn;
    template <class V>
    static void Fields(V& v) {
        v("label", &Spawner::label);
        v("times", &Spawner::times);
        v("spawn", &Spawner::spawn);
    }
};

class MemorySource final : public FileSource {
public:
    std::map<std::string, std::string> files;
    // A path that is not in the map gives nullopt, which differs from an existing empty file: that
    // gives an empty vector. The second argument plays no part here.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::uint64_t) const override {
        const auto file = files.find(std::string(path));
        if (file == files.end()) return std::nullopt;
        return std::vector<std::uint8_t>(file->second.begin(), file->second.end());
    }
};

// A root with 49 children, each object with ten components, half of them referring to the root.
std::string MakeTemplate() {
    std::string components;
    for (int c = 0; c < COMPONENTS_PER_OBJECT; ++c) {
        // Even indices add a Mover and odd ones a Spawner, so each object gets five of both.
        components +=
            c % 2 == 0
                ? R"({"type": "Mover", "speed": 2.5, "acceleration": 0.5, "direction": [1, 0, 0]})"
                : R"({"type": "Spawner", "label": "spawner", "times": [1, 2, 3], "spawn": {"ref": ""}})";
        if (c + 1 < COMPONENTS_PER_OBJECT) components += ",";
    }
    std::string children;
    // Starts at 1 because the root is the first of the OBJECTS.
    for (int i = 1; i < OBJECTS; ++i) {
        // In a fmt format string, doubled braces stand for literal ones and a single pair takes an
        // argument.
        children += fmt::format(R"({{"name": "Child{}", "position": [{}, 0, 0], "components": [{}]}})", i, i,
                                components);
        if (i + 1 < OBJECTS) children += ",";
    }
    return fmt::format(R"({{"name": "Root", "components": [{}], "children": [{}]}})", components, children);
}

void InstantiateTemplate(benchmark::State& state) {
    // Registered before the load, under the same type names the template text uses.
    ComponentTypes::Register<Mover>("Mover");
    ComponentTypes::Register<Spawner>("Spawner");
    auto source = std::make_unique<MemorySource>();
    source->files["Bench/Objects.json"] = MakeTemplate();
    Resources resources(std::move(source));
    const auto objects = resources.Load<Template>("Bench/Objects");
    // Guards the per-object figures, which divide by OBJECTS: a template with another node count
    // would make them wrong.
    if (!objects || objects->Nodes().size() != OBJECTS) {
        state.SkipWithError("the benchmark template did not load");
        return;
    }
    World world;
    std::vector<SceneObject*> instances;
    // The push_back below sits between the two counter readings, so growth of this vector would be
    // counted as the engine's. clear() keeps the capacity, so one reserve serves the whole run.
    instances.reserve(INSTANCES_PER_CLEANUP);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        instances.push_back(&Instantiate(objects));
        allocations += bench::AllocationCount() - before;
        // Pausing the timer has a cost of its own, so the clean-up runs once per 20 instances and
        // not after each one.
        if (instances.size() == INSTANCES_PER_CLEANUP) {
            state.PauseTiming();
            for (SceneObject* instance : instances) world.DestroyImmediate(*instance);
            instances.clear();
            state.ResumeTiming();
        }
    }
    // An inverted rate is time divided by the count, so this reports seconds per object.
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * OBJECTS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_object"] =
        static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * OBJECTS);
}

BENCHMARK(InstantiateTemplate)->Name("instantiate/ours/50x10")->Unit(benchmark::kMicrosecond);

}  // namespace
