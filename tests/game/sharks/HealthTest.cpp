/*
 * Hits a unit with three health points four times: the third hit raises OnDie once and drops its
 * subscribers, and the fourth changes nothing.
 */
#include "game/sharks/Health.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/sharks/Unit.h"

namespace game {
namespace {

TEST(Health, AUnitDiesOnItsLastPointOnceAndItsSubscribersAreDropped) {
    engine::World world;
    engine::SceneObject& object = world.CreateObject("Creature");
    object.AddComponent<Health>().health = 3;
    Unit& unit = object.AddComponent<Unit>();
    int deaths = 0;
    unit.OnDie.Add([&] { ++deaths; });
    world.Step(1.0f / 60);
    const Health& health = *unit.GetHealth();
    ASSERT_EQ(health.CurrentHealth(), 3);

    unit.Damage();
    unit.Damage();
    EXPECT_EQ(deaths, 0);
    unit.Damage();
    EXPECT_EQ(deaths, 1);
    // The test never unsubscribes, so the list must have been emptied by the death itself.
    EXPECT_EQ(unit.OnDie.Count(), 0u);
    unit.Damage();
    EXPECT_EQ(health.CurrentHealth(), 0) << "never below zero";
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace game
