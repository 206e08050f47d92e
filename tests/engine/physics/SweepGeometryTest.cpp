/*
 * Checks the two geometric functions behind a sphere sweep, FirstContact and ClosestPoint, on
 * plain shape values without a world or objects. Tables pair a shape with a moving sphere and the
 * travel expected before they touch, or with a point and the nearest point expected. A variant
 * lets one table mix spheres, capsules and boxes, and std::visit then picks the overload for the
 * shape it holds. The expected numbers treat the moving sphere as a point and the shape as grown
 * by the sphere's radius.
 */
#include "engine/physics/SweepGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ExpectNear.h"

namespace engine {
namespace {

constexpr float TOLERANCE = 1e-4f;

using Shape = std::variant<SphereShape, CapsuleShape, BoxShape>;

// An empty contact means that the sphere must not touch the shape within its distance.
struct ContactCase {
    std::string name;
    Shape shape;
    MovingSphere sweep;
    std::optional<float> contact;
};

// GoogleTest finds this by its name and argument type and prints the case name in failures,
// instead of the bytes of the struct.
void PrintTo(const ContactCase& c, std::ostream* out) {
    *out << c.name;
}

// Normalizing makes the contact a length in world units. The direction must not be zero, as its
// normalized form would be NaN.
MovingSphere Along(glm::vec3 origin, glm::vec3 direction, float distance, float radius = 0.5f) {
    return {origin, glm::normalize(direction), distance, radius};
}

const glm::vec3 FORWARD{0, 0, 1};
// Unit sphere, capsule from x = -2 to 2 of radius 0.5, and the cube of half size 1, all centred 5
// ahead; with the sweep's radius of 0.5 the first two reach 1.5 and 1 from their cores.
const SphereShape BALL{{0, 0, 5}, 1};
// The rounded ends carry the bar out to x = -2.5 and 2.5.
const CapsuleShape BAR{{-2, 0, 5}, {2, 0, 5}, 0.5f};
const BoxShape CUBE{{0, 0, 5}, glm::mat3(1), {1, 1, 1}};
// Turned 45 degrees about Y, the cube points an edge at the origin, at z = 5 - sqrt(2), about
// 3.59.
const BoxShape DIAMOND{
    {0, 0, 5}, glm::mat3_cast(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0))), {1, 1, 1}};

class FirstContactTest : public testing::TestWithParam<ContactCase> {};

TEST_P(FirstContactTest, FindsTheTravelToTheFirstTouch) {
    const ContactCase& c = GetParam();
    const auto contact = std::visit([&](const auto& shape) { return FirstContact(c.sweep, shape); }, c.shape);
    // A mismatch ends the test here, so the expected value below is not read when it is empty.
    ASSERT_EQ(contact.has_value(), c.contact.has_value()) << (contact ? std::to_string(*contact) : "none");
    if (contact) {
        EXPECT_NEAR(*contact, *c.contact, TOLERANCE);
    }
}

// The grown radius is 1.5, so head on the contact is 5 - 1.5 = 3.5. Touching counts: a path 1.5 to
// the side grazes at 5, and a travel of exactly 3.5 arrives. A sphere of radius 0 is a ray, which
// at 0.5 off centre meets the unit ball at 5 - sqrt(1 - 0.25).
INSTANTIATE_TEST_SUITE_P(
    Sphere, FirstContactTest,
    testing::Values(ContactCase{"HeadOn", BALL, Along({0, 0, 0}, FORWARD, 10), 3.5f},
                    ContactCase{"PassesBeside", BALL, Along({1.6f, 0, 0}, FORWARD, 10), std::nullopt},
                    ContactCase{"GrazesTheSide", BALL, Along({1.5f, 0, 0}, FORWARD, 10), 5.0f},
                    ContactCase{"StopsShort", BALL, Along({0, 0, 0}, FORWARD, 3.4f), std::nullopt},
                    ContactCase{"ArrivesAtTheVeryEnd", BALL, Along({0, 0, 0}, FORWARD, 3.5f), 3.5f},
                    ContactCase{"TouchingAtTheOrigin", BALL, Along({0, 0, 3.5f}, FORWARD, 10), 0.0f},
                    ContactCase{"InsideAtTheOrigin", BALL, Along({0, 0, 5}, -FORWARD, 10), 0.0f},
                    ContactCase{"MovingAway", BALL, Along({0, 0, 7}, FORWARD, 10), std::nullopt},
                    ContactCase{"ARayOffCentre", BALL, Along({0.5f, 0, 0}, FORWARD, 10, 0),
                                5 - std::sqrt(0.75f)}),
    [](const auto& info) { return info.param.name; });

// The grown radius is 1. Along the axis from x = -10 the contact is at x = -3 after 7; at 0.8 to
// the side the round end gives way by 1 - 0.6, hence 7.4. The diagonal gains 2 in z before it is 1
// from the axis, which is a travel of 2 * sqrt(2). A capsule whose ends coincide has no axis
// direction and must act as a sphere.
INSTANTIATE_TEST_SUITE_P(
    Capsule, FirstContactTest,
    testing::Values(ContactCase{"SideHeadOn", BAR, Along({0, 0, 0}, FORWARD, 10), 4.0f},
                    ContactCase{"RoundEnd", BAR, Along({2.5f, 0, 0}, FORWARD, 10), 5 - std::sqrt(0.75f)},
                    ContactCase{"PastTheEnd", BAR, Along({3.1f, 0, 0}, FORWARD, 10), std::nullopt},
                    ContactCase{"AlongTheAxis", BAR, Along({-10, 0, 5}, {1, 0, 0}, 20), 7.0f},
                    ContactCase{"AlongTheAxisOffset", BAR, Along({-10, 0.8f, 5}, {1, 0, 0}, 20), 7.4f},
                    ContactCase{"AlongTheAxisTooFar", BAR, Along({-10, 1.1f, 5}, {1, 0, 0}, 20),
                                std::nullopt},
                    ContactCase{"OverlapAtTheOrigin", BAR, Along({1, 0, 4.2f}, FORWARD, 10), 0.0f},
                    ContactCase{"Diagonal", BAR, Along({-3, 0, 2}, {1, 0, 1}, 10), std::sqrt(2.0f) * 2},
                    ContactCase{"NoLengthIsASphere", CapsuleShape{{0, 0, 5}, {0, 0, 5}, 1},
                                Along({0, 0, 0}, FORWARD, 10), 3.5f}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Box, FirstContactTest,
    testing::Values(
        ContactCase{"Face", CUBE, Along({0, 0, 0}, FORWARD, 10), 3.5f},
        ContactCase{"FaceNearItsRim", CUBE, Along({0.9f, 0.9f, 0}, FORWARD, 10), 3.5f},
        ContactCase{"Edge", CUBE, Along({1.3f, 0, 0}, FORWARD, 10), 3.6f},
        ContactCase{"EdgeAbove", CUBE, Along({0, 1.4f, 0}, FORWARD, 10), 3.7f},
        ContactCase{"Corner", CUBE, Along({1.3f, 1.3f, 0}, FORWARD, 10), 4 - std::sqrt(0.07f)},
        // Inside the square-edged grown box, outside its rounded corner.
        ContactCase{"MissesTheRoundedCorner", CUBE, Along({1.4f, 1.4f, 0}, FORWARD, 10), std::nullopt},
        ContactCase{"StartsBesideTheCorner", CUBE, Along({1.3f, 1.3f, 3.7f}, FORWARD, 10),
                    0.3f - std::sqrt(0.07f)},
        ContactCase{"PassesBeside", CUBE, Along({0, 1.6f, 0}, FORWARD, 10), std::nullopt},
        ContactCase{"OverlapAtTheOrigin", CUBE, Along({1.2f, 1.2f, 4.2f}, FORWARD, 10), 0.0f},
        ContactCase{"InsideAtTheOrigin", CUBE, Along({0, 0, 5}, FORWARD, 10), 0.0f},
        ContactCase{"Behind", CUBE, Along({0, 0, 7}, FORWARD, 10), std::nullopt},
        ContactCase{"FromBelow", CUBE, Along({0, -5, 5}, {0, 1, 0}, 10), 3.5f},
        ContactCase{"TurnedEdgeFirst", DIAMOND, Along({0, 0, 0}, FORWARD, 10), 4.5f - std::sqrt(2.0f)},
        ContactCase{"FlatBox", BoxShape{{0, 0, 5}, glm::mat3(1), {1, 1, 0}}, Along({0, 0, 0}, FORWARD, 10),
                    4.5f}),
    [](const auto& info) { return info.param.name; });

TEST(ClosestPointTest, IsOnTheSurfaceFromOutsideAndThePointItselfFromInside) {
    struct Case {
        Shape shape;
        glm::vec3 point, closest;
    };
    // Points outside cover a face, a corner, an edge and the round parts; points inside come back
    // unchanged rather than being pushed to the surface.
    const std::vector<Case> cases = {
        {BALL, {0, 0, 0}, {0, 0, 4}},
        {BALL, {0.2f, 0, 5}, {0.2f, 0, 5}},
        {BAR, {3, 0, 5}, {2.5f, 0, 5}},
        {BAR, {1, 2, 5}, {1, 0.5f, 5}},
        {BAR, {1, 0.1f, 5}, {1, 0.1f, 5}},
        {CUBE, {3, 3, 3}, {1, 1, 4}},
        {CUBE, {0.5f, 0, 0}, {0.5f, 0, 4}},
        {CUBE, {0.5f, 0.5f, 5.5f}, {0.5f, 0.5f, 5.5f}},
        {DIAMOND, {0, 0, 0}, {0, 0, 5 - std::sqrt(2.0f)}},
    };
    for (const Case& c : cases) {
        // The comparison is made inside a helper, so the trace tells which row failed.
        SCOPED_TRACE(testing::Message() << "point " << c.point.x << ", " << c.point.y << ", " << c.point.z);
        test::ExpectNear(std::visit([&](const auto& shape) { return ClosestPoint(shape, c.point); }, c.shape),
                         c.closest);
    }
}

}  // namespace
}  // namespace engine
