/*
 * Runs Physics::SphereSweep against small scenes built in a World and checks which colliders it
 * reports, in what order, and at what distance and point. In the fixture, Ball puts a sphere into
 * the world, Sweep fills the shared hit buffer and returns a count, and the name helpers turn that
 * count into a list to compare. SphereSweep takes no world argument, so it finds colliders through
 * state outside the call, and the last test builds two worlds in turn to check that nothing
 * carries over. Distances are the travel of the sweep's centre: a ball of radius 0.5 centred 5
 * ahead is hit at 4.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/ExpectNear.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

// Length of the frame that the destroy cases step through; no expectation depends on the value.
constexpr float STEP = 1.0f / 60;
const glm::vec3 FORWARD{0, 0, 1};

// Sweeps of radius 0.5 from the origin along +Z, against balls of radius 0.5 placed ahead.
class SphereSweepTest : public testing::Test {
protected:
    // The echo switch is static and outlives the fixture, so the destructor has to turn it back on
    // or later tests would run with it off.
    SphereSweepTest() { support::PlatformLog::SetEcho(false); }
    ~SphereSweepTest() override { support::PlatformLog::SetEcho(true); }

    // The layer and position are set before the collider is added, so a later SetLayer or
    // SetPosition in a test changes a collider that already exists. The world owns the object; the
    // reference is good until the object is destroyed.
    SceneObject& Ball(const std::string& name, glm::vec3 position,
                      std::int32_t layer = PhysicsLayers::DEFAULT, Transform* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.AddComponent<SphereCollider>().radius = 0.5f;
        return object;
    }

    // Results land in the member buffer, and slots from the returned count onwards keep what an
    // earlier sweep left there. Read the count first, then no more than that many hits.
    std::int32_t Sweep(LayerMask mask = LayerMask::Everything(), float distance = 20,
                       glm::vec3 origin = {0, 0, 0}, glm::vec3 direction = FORWARD) {
        return Physics::SphereSweep(origin, 0.5f, direction, distance, mask, hits);
    }

    // The names of the objects hit, in the order reported.
    std::vector<std::string> HitNames(std::int32_t count) const {
        // Each hit's object is dereferenced here, so the names must be read before the objects are
        // destroyed.
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < count; ++i)
            names.push_back(hits[static_cast<std::size_t>(i)].object->Name());
        return names;
    }
    std::vector<std::string> SweepNames(LayerMask mask = LayerMask::Everything()) {
        return HitNames(Sweep(mask));
    }

    // Looks at the lines captured since the fixture was built or since the last log.Clear().
    bool LoggedError() const {
        for (const auto& line : log.Lines())
            if (line.level == support::LogLevel::Error) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the buffer and its references go before the world
    // that owns the objects.
    World world;
    support::PlatformLog::Capture log;
    // Eight slots are more than the colliders that stand in the path at one time in these tests,
    // so a sweep into this buffer is not cut short.
    std::array<SweepHit, 8> hits;
};

TEST_F(SphereSweepTest, HitsOnlyTheLayersInTheMask) {
    Ball("default", {0, 0, 3}, PhysicsLayers::DEFAULT);
    Ball("loot", {0, 0, 5}, PhysicsLayers::LOOT);
    Ball("enemy", {0, 0, 7}, PhysicsLayers::ENEMY);
    Ball("unnamed", {0, 0, 9}, 12);
    struct Case {
        LayerMask mask;
        std::vector<std::string> hit;
    };
    // Expected names are in order of distance, since the balls stand at 3, 5, 7 and 9. A
    // default-built mask selects no layer, and layer 12 is picked by number.
    const std::vector<Case> cases = {
        {LayerMask::FromNames({"Loot"}), {"loot"}},
        {LayerMask::FromNames({"Enemy"}), {"enemy"}},
        {LayerMask::FromNames({"Loot", "Enemy"}), {"loot", "enemy"}},
        {LayerMask::FromNames({"Default"}), {"default"}},
        {LayerMask::OfLayer(12), {"unnamed"}},
        {LayerMask::Everything(), {"default", "loot", "enemy", "unnamed"}},
        {LayerMask(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SweepNames(c.mask), c.hit) << "mask " << c.mask.Bits();
}

TEST_F(SphereSweepTest, FollowsALayerChangeAtOnce) {
    SceneObject& ball = Ball("ball", {0, 0, 5}, PhysicsLayers::LOOT);
    // The collider was added while the object was on the loot layer. A layer remembered from that
    // moment would give 1 and 0 below instead of 0 and 1.
    ball.SetLayer(PhysicsLayers::ENEMY);
    EXPECT_EQ(Sweep(LayerMask::OfLayer(PhysicsLayers::LOOT)), 0);
    EXPECT_EQ(Sweep(LayerMask::OfLayer(PhysicsLayers::ENEMY)), 1);
}

TEST_F(SphereSweepTest, NeverHitsDisabledCollidersOrInactiveObjects) {
    // A case changes a fresh ball or its parent, then tells whether the ball should still be hit.
    struct Case {
        std::string name;
        std::function<void(SceneObject& ball, SceneObject& parent)> change;
        bool hit;
    };
    const std::vector<Case> cases = {
        {"untouched", [](SceneObject&, SceneObject&) {}, true},
        {"collider disabled",
         [](SceneObject& ball, SceneObject&) { ball.GetComponent<Collider>()->SetEnabled(false); }, false},
        {"collider disabled then enabled",
         [](SceneObject& ball, SceneObject&) {
             ball.GetComponent<Collider>()->SetEnabled(false);
             ball.GetComponent<Collider>()->SetEnabled(true);
         },
         true},
        {"object inactive", [](SceneObject& ball, SceneObject&) { ball.SetActive(false); }, false},
        {"parent inactive", [](SceneObject&, SceneObject& parent) { parent.SetActive(false); }, false},
        {"parent inactive then active",
         [](SceneObject&, SceneObject& parent) {
             parent.SetActive(false);
             parent.SetActive(true);
         },
         true},
        {"disabled while inactive, then active",
         [](SceneObject& ball, SceneObject&) {
             // Activating the object must not undo the collider's own disabled state; the two
             // switches are separate, and both have to be on for a hit.
             ball.SetActive(false);
             ball.GetComponent<Collider>()->SetEnabled(false);
             ball.SetActive(true);
         },
         false},
        // Destroy takes effect at the end of the frame; until then the object still works.
        {"destroyed this frame", [this](SceneObject& ball, SceneObject&) { world.Destroy(ball); }, true},
        {"destroyed, frame ended",
         [this](SceneObject& ball, SceneObject&) {
             world.Destroy(ball);
             world.Step(STEP);
         },
         false},
        {"collider destroyed, frame ended",
         [this](SceneObject& ball, SceneObject&) {
             // Just the component goes here; the object itself stays in the world without a
             // collider.
             world.Destroy(*ball.GetComponent<Collider>());
             world.Step(STEP);
         },
         false},
    };
    for (const Case& c : cases) {
        SceneObject& parent = world.CreateObject("parent");
        SceneObject& ball = Ball("ball", {0, 0, 5}, PhysicsLayers::DEFAULT, &parent.GetTransform());
        // A second ball behind the first is expected in every case, so an empty result cannot pass
        // for a correctly skipped ball.
        Ball("beyond", {0, 0, 9});
        c.change(ball, parent);
        const std::vector<std::string> expected =
            c.hit ? std::vector<std::string>{"ball", "beyond"} : std::vector<std::string>{"beyond"};
        EXPECT_EQ(SweepNames(), expected) << c.name;
        // The cases share one world, so it is emptied before the next one. Walking from the last
        // root down keeps the remaining indexes valid as the list shrinks: with two roots it
        // visits 1, then 0. The ball is a child, not a root, and goes with its parent.
        for (std::size_t i = world.RootCount(); i-- > 0;)
            world.DestroyImmediate(world.GetRoot(i).GetSceneObject());
    }
}

TEST_F(SphereSweepTest, ReportsTheNearestFirstWithCollidersObjectsPointsAndDistances) {
    // The balls are created out of distance order, so reporting them in creation order would fail.
    Ball("far", {0, 0, 9});
    SceneObject& nearBall = Ball("near", {0, 0, 3});
    Ball("middle", {0.6f, 0, 6});
    ASSERT_EQ(Sweep(), 3);
    EXPECT_EQ(HitNames(3), (std::vector<std::string>{"near", "middle", "far"}));
    EXPECT_EQ(hits[0].object.Get(), &nearBall);
    EXPECT_EQ(hits[0].collider.Get(), nearBall.GetComponent<Collider>());
    // The centres are 3 apart and the radii add up to 1, so the sweep travels 2 and touches the
    // ball's near side at 2.5.
    EXPECT_NEAR(hits[0].distance, 2.0f, 1e-4f);
    test::ExpectNear(hits[0].point, {0, 0, 2.5f});
    // Off the path by 0.6: the spheres touch where the line between their centres meets the ball.
    const float along = std::sqrt(1 - 0.36f);
    // The square root of 0.64 is 0.8, so the travel is 6 - 0.8 = 5.2, not the 5 of a head-on hit.
    EXPECT_NEAR(hits[1].distance, 6 - along, 1e-4f);
    // From the ball's centre, half a unit back towards the sweep's centre gives (0.3, 0, 5.6).
    test::ExpectNear(hits[1].point,
                     glm::vec3(0.6f, 0, 6) + glm::normalize(glm::vec3(-0.6f, 0, -along)) * 0.5f);
    EXPECT_NEAR(hits[2].distance, 8.0f, 1e-4f);
}

TEST_F(SphereSweepTest, CollidersAtTheSameDistanceComeInTheOrderTheyWereEnabled) {
    // All three balls are 0.5 off the path at the same depth, so they tie at a travel of 5 -
    // sqrt(0.75), about 4.13.
    Ball("first", {-0.5f, 0, 5});
    SceneObject& second = Ball("second", {0.5f, 0, 5});
    Ball("third", {0, 0.5f, 5});
    EXPECT_EQ(SweepNames(), (std::vector<std::string>{"first", "second", "third"}));
    // Enabling again counts as a new arrival, which moves this ball from the middle of the tie to
    // its end.
    second.GetComponent<Collider>()->SetEnabled(false);
    second.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(SweepNames(), (std::vector<std::string>{"first", "third", "second"}));
}

TEST_F(SphereSweepTest, AColliderOverlappingAtTheOriginIsAHitAtDistanceZero) {
    // Created first but reported last: distance comes before the order of enabling, which decides
    // just among the three hits at zero.
    Ball("ahead", {0, 0, 4});
    Ball("around", {0, 0, 0.3f});
    // The centres are exactly 1 apart, the sum of the radii. Bare contact counts as overlap, even
    // though the sweep moves away from this ball.
    Ball("touching behind", {0, 0, -1});
    SceneObject& box = world.CreateObject("box beside");
    box.GetTransform().SetPosition({0.9f, 0, 0});
    // With half size 0.5 around x = 0.9 the near face is at 0.4, inside the sweep's radius of 0.5.
    box.AddComponent<BoxCollider>().size = glm::vec3(1);
    ASSERT_EQ(Sweep(), 4);
    EXPECT_EQ(HitNames(4), (std::vector<std::string>{"around", "touching behind", "box beside", "ahead"}));
    // Compared exactly, not within a tolerance: an overlap at the start must report a plain zero.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(hits[i].distance, 0.0f) << i;
    // The collider's point nearest the origin: the origin itself when inside it.
    test::ExpectNear(hits[0].point, {0, 0, 0});
    test::ExpectNear(hits[1].point, {0, 0, -0.5f});
    test::ExpectNear(hits[2].point, {0.4f, 0, 0});
    EXPECT_NEAR(hits[3].distance, 3.0f, 1e-4f);
}

TEST_F(SphereSweepTest, AFullBufferKeepsTheNearestAndTheSlotsAfterTheCountAreLeftAlone) {
    // Nearer balls are added after farther ones, such as 5 after 9, so keeping the first ones
    // found would fail.
    for (int z : {11, 3, 9, 5, 7}) Ball("z" + std::to_string(z), {0, 0, static_cast<float>(z)});
    std::array<SweepHit, 2> two;
    // The return value is the number of hits written, 2, not the five balls in the path.
    ASSERT_EQ(Physics::SphereSweep({0, 0, 0}, 0.5f, FORWARD, 20, LayerMask::Everything(), two), 2);
    EXPECT_EQ(two[0].object->Name(), "z3");
    EXPECT_EQ(two[1].object->Name(), "z5");

    std::array<SweepHit, 1> one;
    ASSERT_EQ(Physics::SphereSweep({0, 0, 0}, 0.5f, FORWARD, 20, LayerMask::Everything(), one), 1);
    EXPECT_EQ(one[0].object->Name(), "z3");

    // It has no collider, so a sweep cannot report it; finding it in a slot later proves the slot
    // was not written.
    SceneObject& canary = world.CreateObject("canary");
    hits.fill(SweepHit{nullptr, Ref<SceneObject>(canary), {9, 9, 9}, 99});
    // A travel of 5.5 reaches the balls at 3 and 5, hit at 2 and 4, but not the one at 7, which
    // needs 6.
    ASSERT_EQ(Sweep(LayerMask::Everything(), 5.5f), 2);
    for (std::size_t i = 2; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].object.Get(), &canary) << i;
        EXPECT_EQ(hits[i].distance, 99) << i;
    }

    // A buffer with no room is a valid call that returns zero.
    EXPECT_EQ(
        Physics::SphereSweep({0, 0, 0}, 0.5f, FORWARD, 20, LayerMask::Everything(), std::span<SweepHit>()),
        0);
}

TEST_F(SphereSweepTest, AZeroDistanceFindsOnlyWhatOverlapsTheOriginWhateverTheDirection) {
    Ball("around", {0, 0.4f, 0});
    Ball("ahead", {0, 0, 2});
    // With no distance to travel the direction has no effect, so even a zero or NaN vector is
    // accepted here. The same zero vector with a distance of 5 is refused with an error in the
    // next test.
    for (const glm::vec3 direction :
         {FORWARD, glm::vec3(0), glm::vec3(std::numeric_limits<float>::quiet_NaN())}) {
        ASSERT_EQ(Sweep(LayerMask::Everything(), 0, {0, 0, 0}, direction), 1);
        EXPECT_EQ(hits[0].object->Name(), "around");
        EXPECT_EQ(hits[0].distance, 0.0f);
    }
    EXPECT_FALSE(LoggedError());
}

TEST_F(SphereSweepTest, RefusesCallsThatCannotSweepWithAnErrorAndNoHits) {
    // This ball overlaps the valid origins, so a sweep that went ahead there would return 1; a
    // zero shows that the call was refused.
    Ball("around", {0, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        std::string name;
        glm::vec3 origin;
        float radius;
        glm::vec3 direction;
        float distance;
    };
    const std::vector<Case> cases = {
        {"negative distance", {0, 0, 0}, 0.5f, FORWARD, -1},
        {"infinite distance", {0, 0, 0}, 0.5f, FORWARD, infinity},
        {"NaN distance", {0, 0, 0}, 0.5f, FORWARD, nan},
        {"negative radius", {0, 0, 0}, -0.5f, FORWARD, 5},
        {"NaN origin", {nan, 0, 0}, 0.5f, FORWARD, 5},
        {"no direction", {0, 0, 0}, 0.5f, {0, 0, 0}, 5},
        {"infinite direction", {0, 0, 0}, 0.5f, {0, infinity, 0}, 5},
    };
    for (const Case& c : cases) {
        // Without clearing, the error logged by the first case would satisfy the check for those
        // that follow.
        log.Clear();
        EXPECT_EQ(
            Physics::SphereSweep(c.origin, c.radius, c.direction, c.distance, LayerMask::Everything(), hits),
            0)
            << c.name;
        EXPECT_TRUE(LoggedError()) << c.name;
    }
}

TEST_F(SphereSweepTest, ADirectionOfAnyLengthPointsTheSameWay) {
    Ball("ball", {0, 0, 5});
    // The distance is in world units, not multiples of the direction's length, so vectors of
    // length 0.001 and 300 both give 5 - 1 = 4.
    ASSERT_EQ(Sweep(LayerMask::Everything(), 20, {0, 0, 0}, {0, 0, 0.001f}), 1);
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-4f);
    ASSERT_EQ(Sweep(LayerMask::Everything(), 20, {0, 0, 0}, {0, 0, 300}), 1);
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-4f);
}

TEST_F(SphereSweepTest, CollidersFollowTheirObjectsAndFieldsAtOnce) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& ball = Ball("ball", {0, 0, 5}, PhysicsLayers::DEFAULT, &parent.GetTransform());
    auto& collider = *ball.GetComponent<SphereCollider>();
    // The changes add up: each case starts from the state the previous one left, so their order
    // matters. A negative distance stands for no hit.
    struct Case {
        std::string name;
        std::function<void()> change;
        float distance;
    };
    const std::vector<Case> cases = {
        {"placed", [] {}, 4.0f},
        {"moved",
         [&] {
             ball.GetTransform().SetPosition({0, 0, 8});
         },
         7.0f},
        {"parent moved",
         [&] {
             // The ball keeps its local 8 and moves with the parent to 6, and 6 - 1 = 5.
             parent.GetTransform().SetPosition({0, 0, -2});
         },
         5.0f},
        // The ball's local 8 becomes 16 ahead of the parent, its radius 1.
        {"parent scaled",
         [&] {
             // From the parent at -2 the ball's centre is at 14, and 14 - 0.5 - 1 = 12.5. The
             // radius doubles although x and y keep a scale of 1.
             parent.GetTransform().SetLocalScale({1, 1, 2});
         },
         12.5f},
        {"radius grown", [&] { collider.radius = 1.5f; }, 10.5f},
        {"centre offset",
         [&] {
             // The offset is scaled as well: -1 becomes -2, the centre is at 12, the radius of 1.5
             // is 3, and 12 - 0.5 - 3 = 8.5.
             collider.center = {0, 0, -1};
         },
         8.5f},
        {"parent turned round",
         [&] {
             // The half turn swings the collider's centre to -16, behind the origin, and its
             // radius of 3 does not reach back to the sweep.
             parent.GetTransform().SetEulerAngles({0, 180, 0});
         },
         -1},
    };
    for (const Case& c : cases) {
        c.change();
        const std::int32_t count = Sweep(LayerMask::Everything(), 30);
        if (c.distance < 0) {
            EXPECT_EQ(count, 0) << c.name;
        } else {
            ASSERT_EQ(count, 1) << c.name;
            EXPECT_NEAR(hits[0].distance, c.distance, 1e-4f) << c.name;
        }
    }
}

TEST_F(SphereSweepTest, ScaledBoxesAndCapsulesTurnAndStretchWithTheirObjects) {
    SceneObject& box = world.CreateObject("box");
    box.GetTransform().SetPosition({0, 0, 10});
    box.GetTransform().SetLocalScale({1, 1, 4});
    box.AddComponent<BoxCollider>().size = glm::vec3(1);
    SceneObject& capsule = world.CreateObject("capsule");
    // Three to the side, so the sweep along x = 0 passes the capsule and the one along x = 3
    // passes the box.
    capsule.GetTransform().SetPosition({3, 0, 10});
    capsule.GetTransform().SetEulerAngles({90, 0, 0});
    auto& shape = capsule.AddComponent<CapsuleCollider>();
    shape.radius = 0.25f;
    // The height includes the round ends: half of it is 1.5, and 10 - 1.5 - 0.5 = 8. Adding the
    // radius on top would give 7.75.
    shape.height = 3;
    // The box reaches 2 towards the sweep; the capsule, laid along Z by the pitch, 1.5.
    ASSERT_EQ(Sweep(LayerMask::Everything(), 30), 1);
    EXPECT_NEAR(hits[0].distance, 7.5f, 1e-4f);
    ASSERT_EQ(Sweep(LayerMask::Everything(), 30, {3, 0, 0}), 1);
    EXPECT_NEAR(hits[0].distance, 8.0f, 1e-4f);
    EXPECT_EQ(hits[0].object->Name(), "capsule");
}

TEST(SphereSweepWorldTest, ANewWorldStartsWithNoColliders) {
    std::array<SweepHit, 4> hits;
    {
        // The inner scope destroys this world before the second one is built, so a collider left
        // registered would show up in the next sweep.
        World first;
        first.CreateObject("ball").AddComponent<SphereCollider>();
        EXPECT_EQ(Physics::SphereSweep({0, 0, -5}, 0.5f, FORWARD, 10, LayerMask::Everything(), hits), 1);
    }
    World second;
    EXPECT_EQ(Physics::SphereSweep({0, 0, -5}, 0.5f, FORWARD, 10, LayerMask::Everything(), hits), 0);
    second.CreateObject("ball").AddComponent<SphereCollider>();
    EXPECT_EQ(Physics::SphereSweep({0, 0, -5}, 0.5f, FORWARD, 10, LayerMask::Everything(), hits), 1);
}

}  // namespace
}  // namespace engine
