/*
 * Checks the automatic player's aiming from sighting to finger position. Tracker turns successive
 * sightings into tracks with a velocity, ChooseThrow picks a target point and a throw length from
 * such tracks, and DeflectionToward with DragPoint turn a point into a place for the finger. The
 * tests feed each stage by hand, so a failure points at one stage. World points are relative to
 * the raft's centre, with x to the right, z ahead and y as height.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/autoplay/AimPlanner.h"

namespace app {
namespace {

Track Still(Sighting::Kind kind, glm::vec3 at, bool surfaced = true, glm::vec3 velocity = glm::vec3(0)) {
    // The counter gives each track its own identity, so two things in one case are never taken for
    // the same one. It runs on through the whole test program, so no test may rely on a particular
    // value.
    static std::uintptr_t identity = 0;
    return Track{Sighting{kind, ++identity, at, surfaced}, velocity};
}

// What the joystick and the player make of a finger at `at`: the joystick's deflection (screen
// offset over the radius, y up) and the aim away from it, on the water's plane.
glm::vec2 AimOfFinger(const StickView& stick, glm::vec2 at) {
    // With centre (270, 800) and radius 60, a finger at (270, 830) has offset (0, 0.5). Flipping y
    // and normalizing gives (0, -1), and the negation gives (0, 1), straight ahead. A finger
    // exactly on the centre has no direction to normalize, so callers must pass a point away from
    // it.
    const glm::vec2 offset = (at - stick.centre) / stick.radius;
    return -glm::normalize(glm::vec2(offset.x, -offset.y));
}

TEST(AimPlanner, ADragTowardsTheDeflectionAimsTheThrowAtThePoint) {
    const StickView stick{{270, 800}, 60};
    struct Case {
        glm::vec3 point;
        glm::vec2 deflection;
    };
    const Case cases[] = {
        {{0, 0, 5}, {0, -1}},                       // straight ahead: pull the stick down
        {{3, 0, 0}, {-1, 0}},                       // to the right: pull it left
        {{-2, 0, -2}, {0.70710678f, 0.70710678f}},  // behind to the left: push it up and right
        {{1, 4, 1}, {-0.70710678f, -0.70710678f}},  // height does not count
    };
    for (const Case& c : cases) {
        const glm::vec2 deflection = DeflectionToward(c.point);
        EXPECT_NEAR(deflection.x, c.deflection.x, 1e-5f) << c.point.x << "," << c.point.z;
        EXPECT_NEAR(deflection.y, c.deflection.y, 1e-5f) << c.point.x << "," << c.point.z;
        // The round trip goes through the screen and back. The strength 0.8 moves the finger along
        // the same line, and AimOfFinger normalizes it away, so only the direction is compared.
        const glm::vec2 aim = AimOfFinger(stick, DragPoint(stick, deflection, 0.8f));
        const glm::vec2 wanted = glm::normalize(glm::vec2(c.point.x, c.point.z));
        EXPECT_NEAR(aim.x, wanted.x, 1e-5f);
        EXPECT_NEAR(aim.y, wanted.y, 1e-5f);
    }
    EXPECT_EQ(DeflectionToward({0, 3, 0}), glm::vec2(0)) << "nowhere to aim at the raft's centre";
    // Half of the radius 60 is 30 pixels, and a deflection of -1 in y goes down the screen: 800 +
    // 30 = 830.
    EXPECT_EQ(DragPoint(stick, {0, -1}, 0.5f), glm::vec2(270, 830)) << "down the screen is y growing";
}

TEST(AimPlanner, ChoosesTheWorthiestReachableThrow) {
    // The reach is 8, which is why the board at distance 12 gives no plan. The drifting board
    // shows the 0.5 at work: from z = 6 at -2 per second it is aimed at 6 - 2 * 0.5 = 5.
    const AimSkill skill{8, 0.5f};
    struct Case {
        const char* what;
        std::vector<Track> tracks;
        std::int32_t segments;
        std::optional<glm::vec3> point;
    };
    const Case cases[] = {
        {"nothing", {}, 4, std::nullopt},
        {"a surfaced shark before a board",
         {Still(Sighting::Kind::Board, {0, 0, 4}), Still(Sighting::Kind::Shark, {2, 0, 0})},
         4,
         glm::vec3(2, 0, 0)},
        {"a shark under water cannot be hit",
         {Still(Sighting::Kind::Board, {0, 0, 4}), Still(Sighting::Kind::Shark, {2, 0, 0}, false)},
         4,
         glm::vec3(0, 0, 4)},
        {"a board before a cup",
         {Still(Sighting::Kind::Cup, {0, 0, 3}), Still(Sighting::Kind::Board, {0, 0, -3})},
         4,
         glm::vec3(0, 0, -3)},
        {"the nearer of two boards",
         {Still(Sighting::Kind::Board, {0, 0, 7}), Still(Sighting::Kind::Board, {-3, 0, 0})},
         4,
         glm::vec3(-3, 0, 0)},
        {"two boards on one line before a nearer single one",
         {Still(Sighting::Kind::Board, {-3, 0, 0}), Still(Sighting::Kind::Board, {0, 0, 3}),
          Still(Sighting::Kind::Board, {0, 0, 6})},
         4,
         glm::vec3(0, 0, 6)},
        {"out of reach", {Still(Sighting::Kind::Board, {0, 0, 12})}, 4, std::nullopt},
        {"at the raft's centre", {Still(Sighting::Kind::Board, {0.1f, 0, 0})}, 4, std::nullopt},
        {"a drifting board is led by its flight",
         {Still(Sighting::Kind::Board, {1, 0, 6}, true, {0, 0, -2})},
         4,
         glm::vec3(1, 0, 5)},
    };
    for (const Case& c : cases) {
        const auto plan = ChooseThrow(c.tracks, skill, c.segments);
        // Asserting first makes the dereferences below valid: past this line either both optionals
        // hold a value or both are empty.
        ASSERT_EQ(plan.has_value(), c.point.has_value()) << c.what;
        if (!plan) continue;
        EXPECT_NEAR(glm::distance(plan->point, *c.point), 0, 1e-5f) << c.what;
        EXPECT_GT(plan->length, glm::length(*c.point)) << c.what << ": the hook flies through the point";
        EXPECT_LE(plan->length, skill.reach) << c.what;
    }
}

TEST(AimPlanner, AFewSegmentsLeftPutASharkBeforeFourBoardsOnALine) {
    const std::vector<Track> tracks{
        Still(Sighting::Kind::Shark, {6, 0, 0}), Still(Sighting::Kind::Board, {0, 0, 2}),
        Still(Sighting::Kind::Board, {0, 0, 3}), Still(Sighting::Kind::Board, {0, 0, 4}),
        Still(Sighting::Kind::Board, {0, 0, 5})};
    // Both calls see the same tracks, all within reach, so only the segment count can turn the
    // choice. A plan must exist in each, since the result is dereferenced unchecked.
    EXPECT_FALSE(ChooseThrow(tracks, {8, 0.5f}, 6)->shark) << "a whole raft goes for the boards";
    EXPECT_TRUE(ChooseThrow(tracks, {8, 0.5f}, 2)->shark);
}

TEST(Tracker, EstimatesVelocityFromTheLastTwoSightingsOfTheSameThing) {
    Tracker tracker;
    tracker.See({{Sighting::Kind::Board, 1, {0, 0, 10}}, {Sighting::Kind::Shark, 2, {3, 0, 0}}}, 0.5f);
    for (const Track& track : tracker.Tracks()) EXPECT_EQ(track.velocity, glm::vec3(0)) << "seen once";
    // The shark moved 1 along z in 0.5 seconds, hence the velocity 2. Board 3 appears close to
    // where board 1 was, yet starts at zero because sightings are matched by identity, not by kind
    // or nearness. Board 1 is dropped, and the tracks follow the order of this latest call.
    tracker.See({{Sighting::Kind::Shark, 2, {3, 0, 1}}, {Sighting::Kind::Board, 3, {0, 0, 9}}}, 0.5f);
    ASSERT_EQ(tracker.Tracks().size(), 2u);
    EXPECT_EQ(tracker.Tracks()[0].velocity, glm::vec3(0, 0, 2));
    EXPECT_EQ(tracker.Tracks()[1].velocity, glm::vec3(0)) << "another board, not the one that went";
}

}  // namespace
}  // namespace app
