/*
 * Builds one random scene and feeds it to two collision engines, so that their sweep costs can be
 * compared on equal input. TheScene makes the colliders and sweeps once. Each benchmark translates
 * the colliders into its own engine's objects before any timing, then hands RunSweeps a callable
 * that performs one sweep and returns its hit count. RunSweeps owns the timed loop and the
 * counters, so both sides are measured alike. A change to how one side reads a ColliderLayout
 * needs the same change on the other, or the two scenes drift apart.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

// The same sphere sweeps against the same 200 colliders, ours and Bullet's (a collision world with
// a dynamic AABB tree broadphase). The scene is a patch of sea: spheres, boxes (some scaled
// unevenly through their object) and capsules of all three axes, turned at random, scattered over
// 40 x 40 units around the origin; the sweeps start near the origin, as the hook's do, and reach
// 4 to 14 units out with a radius of 0.5. Each side keeps the 8 nearest hits of every sweep.
namespace {

constexpr int COLLIDERS = 200;
constexpr int SWEEPS = 256;
constexpr std::size_t HIT_SLOTS = 8;
constexpr float SWEEP_RADIUS = 0.5f;

enum class Kind { Sphere, Box, Capsule };

// Which fields matter depends on kind: a sphere reads radius, a box reads size (full edge
// lengths), and a capsule reads radius, height (round ends included) and axis (0 for x, 1 for y, 2
// for z).
struct ColliderLayout {
    Kind kind;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale{1};
    float radius = 0;
    glm::vec3 size{0};
    float height = 0;
    int axis = 1;
};

struct SweepSpec {
    glm::vec3 origin;
    glm::vec3 direction;
    float distance;
};

struct Scene {
    std::vector<ColliderLayout> colliders;
    std::vector<SweepSpec> sweeps;
};

// The static local is built on the first call and shared afterwards, so both benchmarks see
// identical values whichever runs first.
const Scene& TheScene() {
    static const Scene scene = [] {
        Scene made;
        // All values come from this one fixed-seed sequence, so adding or removing a draw changes
        // everything generated after it and makes earlier timings incomparable.
        std::mt19937 random(20260);
        auto uniform = [&random](float low, float high) {
            return low +
                   (high - low) * static_cast<float>(random()) / static_cast<float>(std::mt19937::max());
        };
        for (int i = 0; i < COLLIDERS; ++i) {
            ColliderLayout layout;
            // Cycling by index gives 67 spheres, 67 boxes and 66 capsules.
            layout.kind = static_cast<Kind>(i % 3);
            layout.position = {uniform(-20, 20), uniform(-1, 1), uniform(-20, 20)};
            layout.rotation =
                glm::normalize(glm::quat(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)));
            layout.radius = uniform(0.3f, 1.2f);
            layout.size = {uniform(0.4f, 2), uniform(0.2f, 1), uniform(0.4f, 3)};
            // Only boxes with an even index are stretched, such as 4, 10 and 16. Other kinds must
            // keep a scale of 1, because BulletShape applies scale to boxes alone.
            if (layout.kind == Kind::Box && i % 2 == 0)
                layout.scale = {uniform(0.5f, 2), 1, uniform(0.5f, 2)};
            // Adding at least 0.2 to the diameter keeps the capsule's straight part positive when
            // BulletShape subtracts the round ends again.
            layout.height = layout.radius * 2 + uniform(0.2f, 2);
            // Kinds repeat every 3 and axes every 4, so capsules meet all three axes: index 2 gets
            // y, 5 gets z and 8 gets x.
            layout.axis = i % 4 == 0 ? 0 : i % 4 == 1 ? 2 : 1;
            made.colliders.push_back(layout);
        }
        for (int i = 0; i < SWEEPS; ++i) {
            // A full turn in radians; the small y range below keeps the sweeps almost level, along
            // the layer where the colliders lie.
            const float angle = uniform(0, 6.2831853f);
            made.sweeps.push_back(
                {{uniform(-2, 2), 0.3f, uniform(-2, 2)},
                 glm::normalize(glm::vec3(std::cos(angle), uniform(-0.1f, 0.1f), std::sin(angle))),
                 uniform(4, 14)});
        }
        return made;
    }();
    return scene;
}

// Runs one sweep of the scene's list per iteration, round and round; `sweep` answers the hits it found.
template <class Sweep>
void RunSweeps(benchmark::State& state, Sweep sweep) {
    const auto& sweeps = TheScene().sweeps;
    std::size_t next = 0;
    std::uint64_t found = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        found += sweep(sweeps[next]);
        // Wraps after the last sweep, so 1,000 iterations make three full rounds of 256 plus the
        // first 232 sweeps again.
        next = (next + 1) % sweeps.size();
    }
    const auto allocations = static_cast<double>(bench::AllocationCount() - before);
    const auto count = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/query"] = allocations / count;
    // The hits themselves are not compared between the engines, so this average is where a
    // mismatch between their scenes would show.
    state.counters["hits/query"] = static_cast<double>(found) / count;
}

void OursSweep200(benchmark::State& state) {
    using namespace engine;
    World world;
    for (const ColliderLayout& layout : TheScene().colliders) {
        SceneObject& object = world.CreateObject("collider");
        object.GetTransform().SetPosition(layout.position);
        object.GetTransform().SetRotation(layout.rotation);
        object.GetTransform().SetLocalScale(layout.scale);
        switch (layout.kind) {
            case Kind::Sphere:
                object.AddComponent<SphereCollider>().radius = layout.radius;
                break;
            case Kind::Box:
                object.AddComponent<BoxCollider>().size = layout.size;
                break;
            case Kind::Capsule: {
                auto& capsule = object.AddComponent<CapsuleCollider>();
                capsule.radius = layout.radius;
                capsule.height = layout.height;
                // The cast relies on CapsuleDirection numbering its axes as BulletShape reads
                // them.
                capsule.direction = static_cast<CapsuleDirection>(layout.axis);
                break;
            }
        }
    }
    // Stepped once before RunSweeps, so the cost of this step is not part of the measurement.
    world.Step(1.0f / 60);
    std::array<SweepHit, HIT_SLOTS> hits;
    RunSweeps(state, [&hits](const SweepSpec& sweep) {
        const auto found = Physics::SphereSweep(sweep.origin, SWEEP_RADIUS, sweep.direction, sweep.distance,
                                                LayerMask::Everything(), hits);
        benchmark::DoNotOptimize(hits);
        return static_cast<std::uint64_t>(found);
    });
}

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

// Keeps the nearest HIT_SLOTS hits of one sweep, nearest first, as ours does.
struct NearestHits final : btCollisionWorld::ConvexResultCallback {
    // Parallel arrays: the first count entries are valid, in ascending order of fraction, and
    // anything beyond them is left over from earlier sweeps.
    std::array<btScalar, HIT_SLOTS> fractions{};
    std::array<const btCollisionObject*, HIT_SLOTS> objects{};
    std::size_t count = 0;

    // Has to run before every sweep, since the one callback object is reused and would otherwise
    // mix in the previous sweep's hits.
    void Reset() {
        count = 0;
        m_closestHitFraction = 1;
    }

    // Inserts by fraction, the share of the sweep covered at contact. With 0.2, 0.5 and 0.7
    // stored, a hit at 0.4 takes index 1 and pushes the last two back. An equal fraction goes
    // behind those already stored.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const btScalar fraction = result.m_hitFraction;
        std::size_t place = count;
        while (place > 0 && fractions[place - 1] > fraction) --place;
        // The list is full and no stored hit is farther, so this one is dropped.
        if (place == HIT_SLOTS) return 1;
        // In a full list the shift starts at the last slot, overwriting the farthest hit;
        // otherwise it starts at the first free one.
        const std::size_t last = count < HIT_SLOTS ? count : HIT_SLOTS - 1;
        for (std::size_t i = last; i > place; --i) {
            fractions[i] = fractions[i - 1];
            objects[i] = objects[i - 1];
        }
        fractions[place] = fraction;
        objects[place] = result.m_hitCollisionObject;
        if (count < HIT_SLOTS) ++count;
        // Keeps m_closestHitFraction at 1, so that every collider along the sweep is reported.
        return 1;
    }
};

std::unique_ptr<btCollisionShape> BulletShape(const ColliderLayout& layout) {
    switch (layout.kind) {
        case Kind::Sphere:
            return std::make_unique<btSphereShape>(layout.radius);
        case Kind::Box:
            // Bullet takes half extents, and the scale is baked in here: size (2, 1, 3) with scale
            // (0.5, 1, 2) becomes (0.5, 0.5, 3).
            return std::make_unique<btBoxShape>(ToBullet(layout.size * layout.scale * 0.5f));
        case Kind::Capsule: {
            // Bullet's capsule height leaves out the round ends.
            const float cylinder = layout.height - 2 * layout.radius;
            if (layout.axis == 0) return std::make_unique<btCapsuleShapeX>(layout.radius, cylinder);
            if (layout.axis == 2) return std::make_unique<btCapsuleShapeZ>(layout.radius, cylinder);
            return std::make_unique<btCapsuleShape>(layout.radius, cylinder);
        }
    }
    return nullptr;
}

void BulletSweep200(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    // Bullet keeps raw pointers to shapes and objects, so these vectors own them for the whole
    // run. Growing a vector moves only the unique_ptrs, so the addresses Bullet holds stay valid.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (const ColliderLayout& layout : TheScene().colliders) {
        shapes.push_back(BulletShape(layout));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes.back().get());
        object->setWorldTransform(btTransform(
            btQuaternion(layout.rotation.x, layout.rotation.y, layout.rotation.z, layout.rotation.w),
            ToBullet(layout.position)));
        world.addCollisionObject(object.get());
        objects.push_back(std::move(object));
    }
    world.updateAabbs();
    btSphereShape sphere(SWEEP_RADIUS);
    NearestHits hits;
    RunSweeps(state, [&](const SweepSpec& sweep) {
        const btTransform from(btQuaternion::getIdentity(), ToBullet(sweep.origin));
        // Bullet sweeps between two placements instead of along a direction, so a fraction of 0.25
        // on a 10-unit sweep means contact after 2.5 units.
        const btTransform to(btQuaternion::getIdentity(),
                             ToBullet(sweep.origin + sweep.direction * sweep.distance));
        hits.Reset();
        world.convexSweepTest(&sphere, from, to, hits);
        benchmark::DoNotOptimize(hits);
        return static_cast<std::uint64_t>(hits.count);
    });
    // The objects are destroyed before the world, which was declared earlier, and the world's
    // destructor still visits whatever is registered, so they must be taken out first.
    for (auto& object : objects) world.removeCollisionObject(object.get());
}

}  // namespace

BENCHMARK(OursSweep200)->Name("physics/ours/sweep-200");
BENCHMARK(BulletSweep200)->Name("physics/bullet/sweep-200");
